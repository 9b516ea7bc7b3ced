// Picture benchmarks. Writes a 4000 x 3000 colour JPEG of its own, then measures
//  - JpegFileToDib on it against `djpeg -bmp` writing the same picture to
//    /dev/null (a whole process, so its start-up is included), and their ratio;
//  - the peak memory of one decode, in a forked child, against the block size
//    and against djpeg's own peak;
//  - one BlitDib of a 79 x 550 banner into a 79 x 550 image, at the picture's
//    own size and shrunk from twice that size.
// Run a Release build (the bench preset); the memory figures are printed before
// Google Benchmark's table and the ratio after it. Nothing here sets a locale,
// so printf formats numbers the C way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "image/blitdib.h"
#include "image/dib.h"
#include "image/jpegfiletodib.h"
#include "jpegwriter.h"
#include "platform/devicecontext.h"

extern char** environ;

namespace {

const std::string kDjpeg = QUORBEL_DJPEG;

struct BenchFiles {
    std::filesystem::path dir;
    std::string large;    // 4000 x 3000 colour
    std::string banner;   // 79 x 550 colour
    std::string banner2;  // 158 x 1100 colour
};

BenchFiles g_files;

// Smooth gradients with a little deterministic texture, roughly like a photograph.
std::vector<unsigned char> PhotoLike(int width, int height)
{
    std::vector<unsigned char> samples(static_cast<std::size_t>(width) * height * 3);
    std::uint32_t noise = 12345;
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 27);  // 0..31
            samples[i++] = static_cast<unsigned char>((x * 200 / width + grain) & 0xFF);
            samples[i++] = static_cast<unsigned char>((y * 200 / height + grain / 2) & 0xFF);
            samples[i++] = static_cast<unsigned char>(((x / 97 + y / 61) % 4) * 50 + grain);
        }
    }
    return samples;
}

void WriteFiles()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    g_files.dir = pattern;
    g_files.large = (g_files.dir / "gross.jpg").string();
    g_files.banner = (g_files.dir / "banner.jpg").string();
    g_files.banner2 = (g_files.dir / "banner2.jpg").string();
    testimage::WriteJpegFile(g_files.large, 4000, 3000, testimage::JpegColours::Rgb, PhotoLike(4000, 3000));
    testimage::WriteJpegFile(g_files.banner, 79, 550, testimage::JpegColours::Rgb, PhotoLike(79, 550));
    testimage::WriteJpegFile(g_files.banner2, 158, 1100, testimage::JpegColours::Rgb, PhotoLike(158, 1100));
}

// Runs djpeg -bmp on the file with its output going to /dev/null; its resource
// usage is stored in *usage. False when it could not be run or failed.
bool RunDjpeg(const std::string& file, rusage* usage)
{
    std::vector<std::string> args = {kDjpeg, "-bmp", "-outfile", "/dev/null", file};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, kDjpeg.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (wait4(pid, &status, 0, usage) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double CpuSeconds(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void BM_JpegFileToDib(benchmark::State& state)
{
    for (auto _ : state) {
        platform::GlobalMemoryBlock block = image::JpegFileToDib(g_files.large);
        if (!block) {
            state.SkipWithError("JpegFileToDib gave no block");
            break;
        }
        benchmark::DoNotOptimize(block);
    }
}

void BM_DjpegBmp(benchmark::State& state)
{
    if (kDjpeg.empty()) {
        state.SkipWithError("djpeg not found");
        return;
    }
    double childCpuSeconds = 0;
    for (auto _ : state) {
        rusage usage{};
        if (!RunDjpeg(g_files.large, &usage)) {
            state.SkipWithError("djpeg failed");
            break;
        }
        childCpuSeconds += CpuSeconds(usage);
    }
    // The CPU column counts only this process; the child's user and system time is kept here.
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childCpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

void BlitBanner(benchmark::State& state, const std::string& file)
{
    const image::_TDIB dib(image::JpegFileToDib(file));
    QImage target(79, 550, QImage::Format_RGB32);
    if (!dib.m_hDib) {
        state.SkipWithError("no banner picture");
        return;
    }
    for (auto _ : state) {
        QPainter painter(&target);  // as a paint event begins one
        platform::DeviceContext dc(painter);
        const bool drawn = image::BlitDib(&dc, {0, 0, 79, 550}, {0, 0, dib.m_nWidth, dib.m_nHeight}, dib,
                                          platform::RasterOperation::SourceCopy);
        benchmark::DoNotOptimize(drawn);
    }
    benchmark::DoNotOptimize(target.constBits());
}

void BM_BlitDibBanner(benchmark::State& state) { BlitBanner(state, g_files.banner); }
void BM_BlitDibBannerShrunk(benchmark::State& state) { BlitBanner(state, g_files.banner2); }

BENCHMARK(BM_JpegFileToDib)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DjpegBmp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_BlitDibBanner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlitDibBannerShrunk)->Unit(benchmark::kMicrosecond);

// Keeps the real time per iteration of every run besides printing the table.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            const auto n = static_cast<double>(run.iterations);
            realSeconds[run.run_name.function_name] = run.real_accumulated_time / n;
            cpuSeconds[run.run_name.function_name] = run.cpu_accumulated_time / n;
            if (const auto child = run.counters.find("child_cpu_ms"); child != run.counters.end())
                cpuSeconds[run.run_name.function_name] = child->second.value / 1e3;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> realSeconds;
    std::map<std::string, double> cpuSeconds;  // a child's own when it has one
};

// Peak resident memory of a forked child that decodes the large picture once,
// or (decode false) does nothing, in kilobytes.
long ChildPeakKb(bool decode)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (decode) {
            platform::GlobalMemoryBlock block = image::JpegFileToDib(g_files.large);
            _exit(block ? 0 : 1);
        }
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void ReportMemory()
{
    const long idle = ChildPeakKb(false);
    const long decoding = ChildPeakKb(true);
    const double blockKb = (40.0 + 12000.0 * 3000.0) / 1024.0;
    std::printf("\nPeak memory of one 4000 x 3000 decode (forked child, over its idle peak of %ld KB):\n", idle);
    std::printf("  JpegFileToDib      %8ld KB  (block %.0f KB, rest %.0f KB)\n", decoding - idle, blockKb,
                static_cast<double>(decoding - idle) - blockKb);
    rusage usage{};
    if (!kDjpeg.empty() && RunDjpeg(g_files.large, &usage))
        std::printf("  djpeg -bmp process %8ld KB  (whole process, including its start-up)\n", usage.ru_maxrss);
}

}  // namespace

int main(int argc, char** argv)
{
    WriteFiles();
    ReportMemory();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string ours = "BM_JpegFileToDib", peer = "BM_DjpegBmp";
    if (reporter.realSeconds.count(ours) != 0 && reporter.realSeconds.count(peer) != 0) {
        std::printf("\nJpegFileToDib / djpeg -bmp, wall time: %.3f (%.1f ms / %.1f ms)\n",
                    reporter.realSeconds[ours] / reporter.realSeconds[peer],
                    reporter.realSeconds[ours] * 1e3, reporter.realSeconds[peer] * 1e3);
        std::printf("JpegFileToDib / djpeg -bmp, CPU time:  %.3f (%.1f ms / %.1f ms)\n",
                    reporter.cpuSeconds[ours] / reporter.cpuSeconds[peer],
                    reporter.cpuSeconds[ours] * 1e3, reporter.cpuSeconds[peer] * 1e3);
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(g_files.dir);
    return 0;
}
