// Picture benchmarks. Writes a 4000 x 3000 colour JPEG of its own, then measures
//  - whole processes, paired in rounds in one run (each round runs each once,
//    in an order that turns from round to round): `Quorbel --convert` of the
//    picture into a bitmap file, `Quorbel --version` (the program's own start),
//    `djpeg -bmp` into a bitmap file beside ours, and the decoder's floor
//    `djpeg -pnm -outfile /dev/null`; medians of wall and CPU time, of the
//    work (convert minus version, paired per round) against each peer, and of
//    the peak memory; the bitmaps of ours and djpeg are compared pixel for pixel.
//    QUORBEL_BASELINE_PROGRAM names another build of the program to run in
//    the same rounds, for a before-and-after figure;
//  - JpegFileToDib on it against `djpeg -bmp` writing the same picture to
//    /dev/null (a whole process, so its start-up is included), and their ratio;
//  - the peak memory of one decode, in a forked child, against the block size
//    and against djpeg's own peak;
//  - one BlitDib of a 79 x 550 banner into a 79 x 550 image, at the picture's
//    own size and shrunk from twice that size.
// Run a Release build (the bench preset); the memory figures are printed before
// Google Benchmark's table and the ratio after it. Nothing here sets a locale,
// so printf formats numbers the C way.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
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
const std::string kProgram = QUORBEL_PROGRAM;
constexpr int kRounds = 21;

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

double CpuSeconds(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// A spawned child's peak starts at this process's own peak; setting that back
// to what this process holds now leaves its present size as the floor.
void ResetOwnPeak()
{
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct ProcessRun {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long peakKb = 0;
};

// Runs args[0] with the arguments and its standard output and error going to
// /dev/null; false when it could not be run or did not exit with 0.
bool RunProcess(const std::vector<std::string>& args, ProcessRun* run)
{
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ResetOwnPeak();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const double start = Now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    run->wallSeconds = Now() - start;
    run->cpuSeconds = CpuSeconds(usage);
    run->peakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Little32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Whether two bitmap files hold the same pixel rows (the headers may differ in the resolution).
bool SamePixelRows(const std::string& a, const std::string& b)
{
    const std::vector<unsigned char> x = FileBytes(a), y = FileBytes(b);
    if (x.size() < 54 || y.size() < 54)
        return false;
    const std::uint32_t xOffset = Little32(x, 10), yOffset = Little32(y, 10);
    if (xOffset > x.size() || yOffset > y.size() || x.size() - xOffset != y.size() - yOffset)
        return false;
    return std::equal(x.begin() + xOffset, x.end(), y.begin() + yOffset);
}

long OwnResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

struct Contestant {
    const char* name;
    std::vector<std::string> args;
    std::vector<ProcessRun> runs;
};

// The paired whole-process measurement: kRounds rounds, each running every
// contestant once, the first of them turning from round to round so that no
// one always runs first after a pause.
void ReportProcesses()
{
    if (kDjpeg.empty()) {
        std::printf("\nProcesses: djpeg not found, the paired measurement is skipped\n");
        return;
    }
    const std::string ours = (g_files.dir / "ours.bmp").string();
    const std::string theirs = (g_files.dir / "djpeg.bmp").string();
    std::vector<Contestant> contestants = {
        {"Quorbel --version", {kProgram, "--version"}, {}},
        {"Quorbel --convert", {kProgram, "--convert", g_files.large, ours}, {}},
        {"djpeg -bmp", {kDjpeg, "-bmp", "-outfile", theirs, g_files.large}, {}},
        {"djpeg -pnm /dev/null", {kDjpeg, "-pnm", "-outfile", "/dev/null", g_files.large}, {}},
    };
    // Another build of the program (say, of an earlier commit) joins the rounds when named.
    const char* baseline = std::getenv("QUORBEL_BASELINE_PROGRAM");
    if (baseline != nullptr && *baseline != '\0') {
        const std::string other = (g_files.dir / "baseline.bmp").string();
        contestants.push_back({"baseline --version", {baseline, "--version"}, {}});
        contestants.push_back({"baseline --convert", {baseline, "--convert", g_files.large, other}, {}});
    }
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t k = 0; k < contestants.size(); ++k) {
            Contestant& c = contestants[(k + static_cast<std::size_t>(round)) % contestants.size()];
            ProcessRun run;
            if (!RunProcess(c.args, &run)) {
                std::printf("\nProcesses: %s failed\n", c.name);
                return;
            }
            c.runs.push_back(run);
        }
    }
    std::printf("\nWhole processes, %d paired rounds, medians (peaks below %ld KB, this process's own size, show as it):\n",
                kRounds, OwnResidentKb());
    std::printf("  %-22s %9s %9s %9s\n", "", "wall ms", "CPU ms", "peak KB");
    for (const Contestant& c : contestants) {
        std::vector<double> wall, cpu, peak;
        for (const ProcessRun& r : c.runs) {
            wall.push_back(r.wallSeconds * 1e3);
            cpu.push_back(r.cpuSeconds * 1e3);
            peak.push_back(static_cast<double>(r.peakKb));
        }
        std::printf("  %-22s %9.1f %9.1f %9.0f\n", c.name, Median(wall), Median(cpu), Median(peak));
    }
    const auto& version = contestants[0].runs;
    const auto& convert = contestants[1].runs;
    const auto& bmp = contestants[2].runs;
    const auto& floor = contestants[3].runs;
    std::vector<double> wallWork, cpuWork, wallBmp, cpuBmp, wallFloor, cpuFloor;
    for (int round = 0; round < kRounds; ++round) {
        const double wall = convert[round].wallSeconds - version[round].wallSeconds;
        const double cpu = convert[round].cpuSeconds - version[round].cpuSeconds;
        wallWork.push_back(wall * 1e3);
        cpuWork.push_back(cpu * 1e3);
        wallBmp.push_back(wall / bmp[round].wallSeconds);
        cpuBmp.push_back(cpu / bmp[round].cpuSeconds);
        wallFloor.push_back(wall / floor[round].wallSeconds);
        cpuFloor.push_back(cpu / floor[round].cpuSeconds);
    }
    std::printf("  work (convert - version, per round): wall %.1f ms, CPU %.1f ms\n", Median(wallWork),
                Median(cpuWork));
    std::printf("  work / djpeg -bmp:            wall %.3f, CPU %.3f   (aim: at most 0.5)\n", Median(wallBmp),
                Median(cpuBmp));
    std::printf("  work / djpeg -pnm /dev/null:  wall %.3f, CPU %.3f   (aim: at most 1.5)\n", Median(wallFloor),
                Median(cpuFloor));
    std::printf("  pixel rows of ours and djpeg -bmp: %s\n", SamePixelRows(ours, theirs) ? "identical" : "DIFFERENT");
    if (contestants.size() == 6) {
        std::vector<double> wallBase, cpuBase, wallRatio, cpuRatio;
        for (int round = 0; round < kRounds; ++round) {
            const double wall = contestants[5].runs[round].wallSeconds - contestants[4].runs[round].wallSeconds;
            const double cpu = contestants[5].runs[round].cpuSeconds - contestants[4].runs[round].cpuSeconds;
            wallBase.push_back(wall * 1e3);
            cpuBase.push_back(cpu * 1e3);
            wallRatio.push_back(wall / bmp[round].wallSeconds);
            cpuRatio.push_back(cpu / bmp[round].cpuSeconds);
        }
        std::printf("  baseline work: wall %.1f ms, CPU %.1f ms; / djpeg -bmp: wall %.3f, CPU %.3f\n",
                    Median(wallBase), Median(cpuBase), Median(wallRatio), Median(cpuRatio));
    }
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
    ResetOwnPeak();
    if (posix_spawn(&pid, kDjpeg.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (wait4(pid, &status, 0, usage) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    ReportProcesses();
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
