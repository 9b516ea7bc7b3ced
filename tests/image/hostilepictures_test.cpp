// Hostile picture files, each made here from a few bytes, given to the real
// program in a child process whose address space is limited to 1 GiB: each
// must end with its documented status, never by a signal, within 400 MB of
// peak memory. An alarm ends a child that hangs (a named pipe read the
// ordinary way would wait for ever), which then shows as a signal.
//
// Under the address sanitizer the address-space limit cannot be set (the
// sanitizer reserves terabytes for its shadow memory) and peak memory means
// little, so those two checks are left out there; the statuses still count.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bmpfilebytes.h"
#include "image/picturelimits.h"
#include "jpegbytes.h"
#include "jpegwriter.h"
#include "tempdirectory.h"

// The current process environment, copied and edited for each child.
extern char** environ;

namespace {

using testimage::BmpFile;
using testimage::Bytes;
using testimage::ColorTableBytes;

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ under the address sanitizer, Clang reports it through
// __has_feature; any other compiler counts as not sanitized.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// 2^30 bytes, the 1 GiB address-space limit set in each child.
constexpr rlim_t kAddressSpace = rlim_t{1} << 30;
// Compared with ru_maxrss, which Linux reports in kilobytes, so 400 000 KiB.
constexpr long kPeakMemoryKiB = 400 * 1000;
// Far beyond what any case needs, even under the sanitizers: only a hang reaches it.
constexpr unsigned kHangSeconds = 120;

// exitCode stays -1 unless the child exited and signal stays 0 unless a signal ended it; a child
// that could not be started leaves exited false.
struct ChildResult {
    bool exited = false;
    int exitCode = -1;
    int signal = 0;
    long peakKiB = 0;
    std::string err;
    std::string out;
};

// Reads the whole file as bytes; the child's output files are read this way once it has ended.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with args and the environment changed by `set` (NAME=VALUE)
// and `unset` (NAME), stdout and stderr into files of dir.
ChildResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& dir, const std::vector<std::string>& set = {},
                       const std::vector<std::string>& unset = {})
{
    // Inherited entries are kept unless their name is in unset or matches the NAME= prefix of an
    // entry in set; the set entries are then appended, so each set variable appears once, with its
    // new value. A set entry without '=' gives an empty prefix, which matches, and so drops, every
    // inherited entry.
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool dropped = false;
        for (const std::string& name : unset)
            dropped = dropped || entry.rfind(name + "=", 0) == 0;
        for (const std::string& value : set)
            dropped = dropped || entry.rfind(value.substr(0, value.find('=') + 1), 0) == 0;
        if (!dropped)
            environment.push_back(entry);
    }
    environment.insert(environment.end(), set.begin(), set.end());
    // The pointers point into environment's strings, which must not change again before execve.
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // argv[0] is the program path itself.
    std::vector<std::string> argStrings = {program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Paths are built before fork, so the child needs no allocation before exec.
    const std::string outPath = (dir / "child.out").string();
    const std::string errPath = (dir / "child.err").string();

    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here to exec.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = open("/dev/null", O_RDONLY);
        // stdin comes from /dev/null so a child never waits for input; any failure in this setup
        // ends the child with 126, apart from 127 for a failed exec.
        if (out < 0 || err < 0 || in < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || dup2(in, 0) < 0)
            _exit(126);
        // Soft and hard limits are both set, so the program cannot raise its own.
        if (!kAddressSanitizer) {
            const rlimit limit{kAddressSpace, kAddressSpace};
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(126);
        }
        // The alarm survives execve, so a program still running after kHangSeconds is ended by
        // SIGALRM and shows as a signal.
        alarm(kHangSeconds);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    ChildResult result;
    // On fork failure the default result, with exited false, also fails the later checks.
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return result;
    }
    int status = 0;
    rusage usage{};
    // wait4 is retried when a signal interrupts it; its rusage gives the child's peak resident
    // memory.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.exited = WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.peakKiB = usage.ru_maxrss;
    result.out = ReadText(outPath);
    result.err = ReadText(errPath);
    return result;
}

void ExpectOrderlyEnd(const ChildResult& run, int exitCode)
{
    // An end by signal, the hang alarm included, fails here and prints the signal number with the
    // child's stderr.
    EXPECT_TRUE(run.exited) << "ended by signal " << run.signal << ": " << run.err;
    EXPECT_EQ(run.exitCode, exitCode) << run.err;
    // Peak memory is not checked under the sanitizer.
    if (!kAddressSanitizer) {
        EXPECT_LT(run.peakKiB, kPeakMemoryKiB) << "peak memory in KiB";
    }
}

class HostilePictures : public ::testing::Test {
protected:
    std::filesystem::path PathOf(const std::string& name) const { return m_dir.Path() / name; }

    // A small picture of our own writer, as bytes.
    Bytes Jpeg(int width, int height, testimage::JpegColours colours, const testimage::JpegOptions& options = {})
    {
        // Grey pictures have one component, colour ones three.
        const int components = colours == testimage::JpegColours::Grey ? 1 : 3;
        // Every call writes and rereads the same file, so only the returned bytes stay valid.
        const std::string path = PathOf("vorlage.jpg").string();
        testimage::WriteJpegFile(path, width, height, colours,
                                 testimage::TestPattern(width, height, components), options);
        return testimage::ReadFileBytes(path);
    }

    std::string MakeFifo(const std::string& name) const
    {
        const std::string path = PathOf(name).string();
        // A failed mkfifo is reported, but the path is returned anyway.
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }

    TempDirectory m_dir;
};

struct HostileCase {
    const char* name;
    Bytes file;
    std::vector<std::string> options;  // after IN OUT
    // The program's expected exit code.
    int status;
    bool needsAddressLimit = false;    // relies on the address-space limit to fail an allocation
};

TEST_F(HostilePictures, EachFileEndsWithItsStatusNeverBySignal)
{
    using testimage::JpegColours;
    // One 24-bit pixel padded to a 4-byte row.
    const Bytes pixel24 = {1, 2, 3, 0};
    // One 1-bit pixel with the top bit set, its row padded to 4 bytes.
    const Bytes pixel1 = {0x80, 0, 0, 0};
    Bytes masks;
    // Three 4-byte bit masks for the compression-3 case.
    testimage::Append32(masks, 0xFF0000);
    testimage::Append32(masks, 0x00FF00);
    testimage::Append32(masks, 0x0000FF);
    // One small progressive grey JPEG that the size and scan-count cases change.
    const Bytes progressive = Jpeg(16, 16, JpegColours::Grey, {.progressive = true});
    // The scan count just past this limit must already be refused, like 60000.
    const int scanLimit = image::kMaxJpegScans;

    // 0x20000000 colours of 4 bytes each make 2^31 bytes, one past the largest signed 32-bit
    // value; 0x3FFFFFF6 × 4 is 0xFFFFFFD8, which the 54 header bytes carry past 2^32. At 8 bits,
    // 16384 rows of 16384 bytes are 2^28 bytes, and the 40-byte header with the 1024-byte table
    // adds the 1064; one row fewer fits and then fails on the missing rows instead. Cases with
    // status 1 must also name "Speicher" on stderr.
    const HostileCase cases[] = {
        // Colour counts that made the table size negative, and their neighbours.
        {"24 bits, 0x20000000 colours (58 bytes)",
         BmpFile({.bitCount = 24, .clrUsed = 0x20000000}, {}, pixel24), {}, 0},
        {"24 bits, 0x3FFFFFF6 colours", BmpFile({.bitCount = 24, .clrUsed = 0x3FFFFFF6}, {}, pixel24), {}, 0},
        {"16 bits, 0x1FFFFFFF colours", BmpFile({.bitCount = 16, .clrUsed = 0x1FFFFFFF}, {}, pixel24), {}, 0},
        {"32 bits with masks, 0x20000000 colours",
         BmpFile({.bitCount = 32, .compression = 3, .clrUsed = 0x20000000}, masks, pixel24), {}, 0},
        {"1 bit, 0x20000000 colours, inv",
         BmpFile({.bitCount = 1, .clrUsed = 0x20000000}, ColorTableBytes({0, 0xFFFFFF}), pixel1),
         {"--options", "inv"}, 0},
        {"8 bits, 0x3FFFFF00 colours", BmpFile({.bitCount = 8, .clrUsed = 0x3FFFFF00}, {}, pixel24), {}, 0},
        {"4 bits, 0xFFFFFFFF colours", BmpFile({.bitCount = 4, .clrUsed = 0xFFFFFFFF}, {}, pixel24), {}, 0},
        // Tiny files claiming huge pictures.
        {"core header, 65535 x 65535 at 8 bits (26 bytes)",
         BmpFile({.width = 65535, .height = 65535, .bitCount = 8, .headerSize = 12}, {}, {}), {}, 1},
        {"the same with the limit lifted",
         BmpFile({.width = 65535, .height = 65535, .bitCount = 8, .headerSize = 12}, {}, {}),
         {"--memory-limit", "0"}, 1, true},
        {"run-length 65535 x 65535 with two bytes",
         BmpFile({.width = 65535, .height = 65535, .bitCount = 8, .compression = 1}, {}, {0, 1}), {}, 1},
        {"block 1064 bytes beyond 256 MiB",
         BmpFile({.width = 16384, .height = 16384, .bitCount = 8}, {}, {}), {}, 1},
        {"block within 256 MiB, rows missing",
         BmpFile({.width = 16384, .height = 16383, .bitCount = 8}, {}, {}), {}, 7},
        {"core header, rows cut short",
         BmpFile({.width = 2, .height = 2, .bitCount = 24, .headerSize = 12}, {}, {1, 2, 3}), {}, 7},
        {"OS/2 header, compression 3 (Huffman 1D)",
         BmpFile({.bitCount = 1, .compression = 3, .headerSize = 64}, ColorTableBytes({0, 0xFFFFFF}), pixel1),
         {}, 15},
        {"grey JPEG claiming 65500 x 65500",
         testimage::WithClaimedSize(Jpeg(16, 16, JpegColours::Grey), 65500, 65500), {}, 1},
        {"colour JPEG claiming 65500 x 33000",
         testimage::WithClaimedSize(Jpeg(16, 16, JpegColours::Rgb), 65500, 33000), {}, 1},
        {"progressive JPEG whose coefficients exceed what the limit leaves",
         testimage::WithClaimedSize(progressive, 12000, 12000), {}, 1},
        {"progressive JPEG with one scan too many", testimage::WithScanCount(progressive, scanLimit + 1), {}, 5},
        {"progressive JPEG with 60000 scans", testimage::WithScanCount(progressive, 60000), {}, 5},
        {"text file", {'H', 'a', 'l', 'l', 'o'}, {}, 5},
        {"empty file", {}, {}, 5},
    };
    // Every case reuses the same input and output paths.
    const std::string in = PathOf("ein.bmp").string();
    const std::string out = PathOf("aus.bmp").string();
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // These cases need the address-space limit, which is not set under the sanitizer.
        if (c.needsAddressLimit && kAddressSanitizer)
            continue;
        testimage::WriteFileBytes(in, c.file);
        std::vector<std::string> args = {"--convert", in, out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ChildResult run = RunProgram(QUORBEL_PROGRAM, args, m_dir.Path());
        ExpectOrderlyEnd(run, c.status);
        if (c.status == 1) {
            EXPECT_NE(run.err.find("Speicher"), std::string::npos) << run.err;
        }
        // Removing the output keeps one case's result from being seen by the next.
        std::filesystem::remove(out);
    }
}

TEST_F(HostilePictures, OnlyRegularFilesAreRead)
{
    const std::string out = PathOf("aus.bmp").string();
    const std::string pipe = MakeFifo("bild.bmp");
    // A named pipe, a character device and a directory must each end with status 8 and create no
    // output.
    for (const std::string& in : {pipe, std::string("/dev/zero"), m_dir.Path().string()}) {
        SCOPED_TRACE(in);
        const ChildResult run = RunProgram(QUORBEL_PROGRAM, {"--convert", in, out}, m_dir.Path());
        ExpectOrderlyEnd(run, 8);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(HostilePictures, NamedPipesAsBannerPicturesDoNotStallCheckBanners)
{
    // The default banner file is a pipe too, so both the default banner and the one the list names
    // are pipes, and the check must still end.
    MakeFifo("berechnung13.dat");
    MakeFifo("rohr.jpg");
    TempDirectory::Write(PathOf("banner1.txt"), "1;rohr.jpg;https://example.org/;5000;-;Rohr;-\n");
    const ChildResult run = RunProgram(QUORBEL_PROGRAM, {"--check-banners", m_dir.Path().string()}, m_dir.Path());
    ExpectOrderlyEnd(run, 1);
    // The piped banner counts as unusable rather than stalling the check.
    EXPECT_NE(run.out.find("1 von 1 Bannern nicht verwendbar"), std::string::npos) << run.out;
}

TEST_F(HostilePictures, BannerPicturesBeyondFourMegapixelsDoNotDecode)
{
    // 2001 × 2000 is 4 002 000 pixels, just over four million, so this default banner must not
    // decode; 2000 × 2000 is exactly 4 000 000 and must.
    testimage::WriteFileBytes(PathOf("berechnung13.dat"),
                              testimage::WithClaimedSize(Jpeg(16, 16, testimage::JpegColours::Rgb), 2001, 2000));
    testimage::WriteFileBytes(PathOf("riesig.jpg"),
                              testimage::WithClaimedSize(Jpeg(16, 16, testimage::JpegColours::Grey), 65500, 33000));
    testimage::WriteFileBytes(PathOf("gerade.jpg"),
                              testimage::WithClaimedSize(Jpeg(16, 16, testimage::JpegColours::Grey), 2000, 2000));
    TempDirectory::Write(PathOf("banner1.txt"),
                         "1;riesig.jpg;https://example.org/;5000;-;Riesig;-\n"
                         "2;gerade.jpg;https://example.org/;5000;-;Gerade;-\n");
    const ChildResult run = RunProgram(QUORBEL_PROGRAM, {"--check-banners", m_dir.Path().string()}, m_dir.Path());
    ExpectOrderlyEnd(run, 1);
    EXPECT_NE(run.out.find("2000 x 2000 Pixel"), std::string::npos) << "4 megapixels still decode\n" << run.out;
    EXPECT_NE(run.out.find("1 von 2 Bannern nicht verwendbar"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Standardbanner berechnung13.dat: vorhanden, aber kein lesbares"), std::string::npos)
        << run.out;
}

// The window needs its start-up file beside the executable, so a copy of the
// program runs from the test's directory, where the default banner is a pipe.
TEST_F(HostilePictures, ANamedPipeAsDefaultBannerDoesNotStallTheWindow)
{
    // The program and its start-up file berechnung1.dat are copied side by side into the test
    // directory.
    const std::filesystem::path programDir = std::filesystem::path(QUORBEL_PROGRAM).parent_path();
    const std::filesystem::path copy = PathOf("Quorbel");
    std::filesystem::copy_file(QUORBEL_PROGRAM, copy);
    std::filesystem::copy_file(programDir / "berechnung1.dat", PathOf("berechnung1.dat"));
    MakeFifo("berechnung13.dat");
    const std::string png = PathOf("fenster.png").string();
    // The offscreen platform, with DISPLAY and WAYLAND_DISPLAY removed, keeps the window off any
    // real screen, and the configuration directory points into the test directory.
    const ChildResult run = RunProgram(copy.string(), {"--screenshot", png}, m_dir.Path(),
                                       {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + PathOf("config").string()},
                                       {"DISPLAY", "WAYLAND_DISPLAY"});
    // Unlike ExpectOrderlyEnd, no peak memory is checked here; only an exit with 0 and a written
    // screenshot count.
    EXPECT_TRUE(run.exited) << "ended by signal " << run.signal << ": " << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
