// Bitmap-file loading against Qt's own BMP reader. Writes two 4000 x 3000
// files of its own (an uncompressed 24-bit one of 36 MB and an 8-bit
// run-length one), then times loading each with LoadFromFile and with
// QImageReader, and prints the two ratios (ours / Qt's) after Google
// Benchmark's table. Both sides read the file from the page cache and end
// with the whole picture in memory, in their own format.
// Run a Release build (the bench preset). Nothing here sets a locale, so printf
// formats numbers the C way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <benchmark/benchmark.h>

#include "bmpfilebytes.h"
#include "image/dib.h"
#include "jpegwriter.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

struct BenchFiles {
    std::filesystem::path dir;
    std::string plain24;
    std::string rle8;
};

BenchFiles g_files;

// Smooth colour gradients with a little texture.
testimage::Bytes Rows24()
{
    const std::size_t stride = (3 * std::size_t{kWidth} + 3) / 4 * 4;
    testimage::Bytes rows(stride * kHeight, 0);
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        unsigned char* row = rows.data() + stride * y;
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28);
            row[3 * x] = static_cast<unsigned char>(x * 200 / kWidth + grain);
            row[3 * x + 1] = static_cast<unsigned char>(y * 200 / kHeight + grain);
            row[3 * x + 2] = static_cast<unsigned char>((x / 97 + y / 61) % 4 * 50 + grain);
        }
    }
    return rows;
}

// A picture with flat areas (long runs) and textured stretches (literal runs),
// as a palette picture with text and a logo would have.
std::vector<testimage::Bytes> Rows8()
{
    std::vector<testimage::Bytes> rows;
    std::uint32_t noise = 777;
    for (int y = 0; y < kHeight; ++y) {
        testimage::Bytes row(kWidth);
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const bool textured = (x / 160 + y / 120) % 3 == 0;
            row[x] = static_cast<unsigned char>(textured ? noise >> 24 : (x / 40 + y / 30) % 64);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::uint32_t> Palette()
{
    std::vector<std::uint32_t> colours;
    for (std::uint32_t i = 0; i < 256; ++i)
        colours.push_back(i << 16 | (255 - i) << 8 | (i * 37 & 0xFF));
    return colours;
}

void WriteFiles()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbel-bmpbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    g_files.dir = pattern;
    g_files.plain24 = (g_files.dir / "plain24.bmp").string();
    g_files.rle8 = (g_files.dir / "rle8.bmp").string();
    testimage::WriteFileBytes(g_files.plain24,
                              testimage::BmpFile({.width = kWidth, .height = kHeight, .bitCount = 24}, {}, Rows24()));
    const testimage::Bytes rle = testimage::EncodeRle8(Rows8());
    testimage::WriteFileBytes(
        g_files.rle8,
        testimage::BmpFile({.width = kWidth, .height = kHeight, .bitCount = 8, .compression = 1,
                            .imageSize = static_cast<std::uint32_t>(rle.size())},
                           testimage::ColorTableBytes(Palette()), rle));
    std::printf("Files: %s (%ju bytes), %s (%ju bytes)\n", g_files.plain24.c_str(),
                static_cast<std::uintmax_t>(std::filesystem::file_size(g_files.plain24)), g_files.rle8.c_str(),
                static_cast<std::uintmax_t>(std::filesystem::file_size(g_files.rle8)));
}

void LoadOurs(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        image::_TDIB dib{platform::GlobalMemoryBlock()};
        if (dib.LoadFromFile(path) != 0) {
            state.SkipWithError("LoadFromFile failed");
            break;
        }
        benchmark::DoNotOptimize(dib.m_pBits);
    }
}

void LoadQt(benchmark::State& state, const std::string& path)
{
    const QString file = QString::fromStdString(path);
    for (auto _ : state) {
        QImageReader reader(file, "bmp");
        const QImage image = reader.read();
        if (image.isNull()) {
            state.SkipWithError("QImageReader failed");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Ours_Plain24(benchmark::State& state) { LoadOurs(state, g_files.plain24); }
void BM_Qt_Plain24(benchmark::State& state) { LoadQt(state, g_files.plain24); }
void BM_Ours_Rle8(benchmark::State& state) { LoadOurs(state, g_files.rle8); }
void BM_Qt_Rle8(benchmark::State& state) { LoadQt(state, g_files.rle8); }

BENCHMARK(BM_Ours_Plain24)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Qt_Plain24)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Ours_Rle8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Qt_Rle8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Keeps the real time per iteration of every run besides printing the table.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            realSeconds[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> realSeconds;
};

void PrintRatio(RecordingReporter& reporter, const char* label, const std::string& ours, const std::string& qt)
{
    if (reporter.realSeconds.count(ours) == 0 || reporter.realSeconds.count(qt) == 0)
        return;
    std::printf("%s: LoadFromFile / QImageReader = %.3f (%.2f ms / %.2f ms)\n", label,
                reporter.realSeconds[ours] / reporter.realSeconds[qt], reporter.realSeconds[ours] * 1e3,
                reporter.realSeconds[qt] * 1e3);
}

}  // namespace

int main(int argc, char** argv)
{
    WriteFiles();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    PrintRatio(reporter, "24 bits, uncompressed", "BM_Ours_Plain24", "BM_Qt_Plain24");
    PrintRatio(reporter, "8 bits, run-length   ", "BM_Ours_Rle8", "BM_Qt_Rle8");
    benchmark::Shutdown();
    std::filesystem::remove_all(g_files.dir);
    return 0;
}
