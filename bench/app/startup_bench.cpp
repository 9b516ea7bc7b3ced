// Start-up benchmark: the time from starting a process to the first painted
// main window, and the peak memory (VmHWM) at that moment, for Quorbel's main
// dialog against a minimal Qt dialog (one label, one button) built by this same
// program: the floor of any Qt program here. Each measurement is a fresh
// process of this program on the offscreen platform (unless QT_QPA_PLATFORM is
// set); the medians of several alternating runs and their ratio are printed.
//
//   app_startup_bench [RUNS]
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/palvondlg.h"
#include "app/programmetadata.h"
#include "platform/guiscreenmetrics.h"
#include "platform/streammessagebox.h"

// The process environment, passed unchanged to each spawned child so that the QT_QPA_PLATFORM and
// XDG_CONFIG_HOME set by the parent reach it.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Set during static initialisation, before main runs, so a child's in-process time starts as close
// to its process start as this program can see.
const Clock::time_point g_processStart = Clock::now();

// Reads the VmHWM line of /proc/self/status, the peak resident set size in kB; 0 when no such line
// is found.
long PeakMemoryKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            std::string_view digits(line);
            digits.remove_prefix(digits.find_first_of("0123456789"));
            long value = 0;
            // from_chars stops at the space before the unit; on failure value stays 0.
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
            return value;
        }
    }
    return 0;
}

// Formats value with a fixed number of decimals, e.g. Number(12.345, 1) gives "12.3".
std::string Number(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                      decimals);
    return std::string(buffer.data(), result.ptr);
}

// Reports once the window's first paint has been handled, then ends the loop.
class FirstPaintReporter : public QObject {
public:
    explicit FirstPaintReporter(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the first paint counts; m_seen keeps later paints from queuing more reports.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued, so the time is taken once the paint event has been handled and control is
            // back in the event loop, not inside the paint.
            QMetaObject::invokeMethod(
                this,
                [] {
                    const auto micros =
                        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - g_processStart).count();
                    // One line "microseconds peak-kB" on stdout, which the parent reads through
                    // its pipe; endl flushes it so the parent sees it at once.
                    std::cout << micros << ' ' << PeakMemoryKilobytes() << std::endl;
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        // The event is never consumed, so the window paints as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

// Runs in a spawned child: builds the minimal dialog for mode "minimal" and the main dialog for
// any other mode, then runs the event loop until the reporter quits it.
int RunChild(std::string_view mode, int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::unique_ptr<QDialog> window;
    platform::StreamMessageBox messageBox(std::cerr);
    if (mode == "minimal") {
        window = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(new QLabel(QStringLiteral("Minimaler Dialog"), window.get()));
        layout->addWidget(new QPushButton(QStringLiteral("OK"), window.get()));
        window->setWindowTitle(QStringLiteral("Minimal"));
        // The reporter has to outlive exec(), which it does as a local of the block that returns
        // from exec.
        const FirstPaintReporter reporter(*window);
        window->show();
        return QApplication::exec();
    }
    app::ApplyProgramMetadata();
    platform::InstallGuiScreenMetrics();
    // Message boxes go to stderr, modal dialogs return 0 at once and the profile is not written,
    // so the child never waits for input.
    auto dialog = std::make_unique<app::CPalvonDlg>(app::DialogServices{
        .messageBox = messageBox,
        .runModal = [](QDialog&) { return 0; },
        .profile = platform::PrivateProfile(platform::UserProfilePath("Quorbel")),
        .writeProfile = false,
        .startupDirectory = {},
        .applicationName = "Quorbel",
    });
    const FirstPaintReporter reporter(*dialog);
    dialog->Create();
    return QApplication::exec();
}

struct Sample {
    double wallMs = 0;     // process start to first paint, seen from outside
    double inProcessMs = 0;
    long peakKb = 0;
};

// Spawns this program with "--child MODE" and its stdout on a pipe, then reads up to the first
// line feed. It returns the wall time from just before the spawn to that line, plus the child's
// two reported numbers. It gives nullopt when the pipe, the spawn or the parse fails.
std::optional<Sample> Measure(const char* self, const char* mode)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    // The child keeps only the write end of the pipe, as its stdout.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char childFlag[] = "--child";
    std::string modeText(mode);
    std::vector<char*> args = {const_cast<char*>(self), childFlag, modeText.data(), nullptr};

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read returns 0 when the child exits without
    // reporting, instead of blocking forever.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    std::string line;
    std::array<char, 256> buffer{};
    // Reads until a line feed has arrived or the pipe ends; partial reads are appended and reading
    // goes on.
    while (line.find('\n') == std::string::npos) {
        const ssize_t count = read(pipeFds[0], buffer.data(), buffer.size());
        if (count <= 0)
            break;
        line.append(buffer.data(), static_cast<std::size_t>(count));
    }
    // Taken as soon as the line is in, before waiting for the child to exit, so the child's
    // teardown is not counted.
    const Clock::time_point reported = Clock::now();
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    long micros = 0;
    long peak = 0;
    const char* end = line.data() + line.size();
    auto parsed = std::from_chars(line.data(), end, micros);
    // ptr at end means the line held only one number.
    if (parsed.ec != std::errc() || parsed.ptr == end)
        return std::nullopt;
    // Skips the single space between the two numbers.
    parsed = std::from_chars(parsed.ptr + 1, end, peak);
    if (parsed.ec != std::errc())
        return std::nullopt;
    // E.g. micros 412000 gives inProcessMs 412.0.
    return Sample{std::chrono::duration<double, std::milli>(reported - start).count(), micros / 1000.0, peak};
}

// For an even count this is the upper of the two middle values, e.g. {1,2,3,4} gives 3; empty
// gives 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Summary {
    double wallMs;
    double inProcessMs;
    double peakKb;
};

// Each field's median is taken on its own, so the three numbers of a summary may come from
// different runs.
Summary Summarise(const std::vector<Sample>& samples)
{
    std::vector<double> wall, inProcess, peak;
    for (const Sample& s : samples) {
        wall.push_back(s.wallMs);
        inProcess.push_back(s.inProcessMs);
        peak.push_back(static_cast<double>(s.peakKb));
    }
    return {Median(wall), Median(inProcess), Median(peak)};
}

// A profile with valid inputs, so that the start-up shows no message.
std::optional<std::string> PrepareProfile()
{
    // mkdtemp replaces the six X in place with a unique name and creates the directory.
    std::string pattern = "/tmp/quorbel-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return std::nullopt;
    std::ofstream(pattern + "/Quorbel.INI") << "[MAIN]\nLAUFZEIT=36\nBETRAG=2500\nJAHRESZINS=7,9\n";
    // Overwritten (third argument 1) so that the children, which inherit the environment, look for
    // their configuration under this directory and not the user's.
    setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    return pattern;
}

int RunParent(const char* self, int runs)
{
    // The last argument 0 keeps a QT_QPA_PLATFORM the caller has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto profileDir = PrepareProfile();
    if (!profileDir) {
        std::cerr << "cannot create a profile directory\n";
        return 1;
    }
    std::vector<Sample> minimal, quorbel;
    // One untimed run per mode; their results are dropped.
    Measure(self, "minimal");  // warms the file cache
    Measure(self, "quorbel");
    // The modes alternate within each run, so changes in machine load fall on both alike.
    for (int i = 0; i < runs; ++i) {
        const auto a = Measure(self, "minimal");
        const auto b = Measure(self, "quorbel");
        if (!a || !b) {
            std::cerr << "a child process did not report\n";
            return 1;
        }
        minimal.push_back(*a);
        quorbel.push_back(*b);
    }
    // Removes the profile file and then its directory, after every child has exited.
    std::remove((*profileDir + "/Quorbel.INI").c_str());
    rmdir(profileDir->c_str());

    const Summary m = Summarise(minimal);
    const Summary q = Summarise(quorbel);
    // peakKb / 1024 gives MiB; each ratio divides the main dialog's median by the minimal
    // dialog's.
    std::cout << "median of " << runs << " runs     start to first paint   in process   peak memory\n"
              << "minimal Qt dialog        " << Number(m.wallMs, 1) << " ms            " << Number(m.inProcessMs, 1)
              << " ms      " << Number(m.peakKb / 1024, 1) << " MiB\n"
              << "Quorbel main dialog      " << Number(q.wallMs, 1) << " ms            " << Number(q.inProcessMs, 1)
              << " ms      " << Number(q.peakKb / 1024, 1) << " MiB\n"
              << "ratio Quorbel / minimal  " << Number(q.wallMs / m.wallMs, 2) << "x               "
              << Number(q.inProcessMs / m.inProcessMs, 2) << "x         " << Number(q.peakKb / m.peakKb, 2)
              << "x   (aim: at most 1.30x)\n";
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The child branch needs exactly "--child MODE".
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argv[2], argc, argv);
    // Defaults to 9 runs. from_chars stops at the first non-digit, so "5x" counts as 5; text
    // without leading digits, or a value below 1, prints the usage and returns 64.
    int runs = 9;
    if (argc == 2) {
        const std::string_view text(argv[1]);
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), runs);
        if (parsed.ec != std::errc() || runs < 1) {
            std::cerr << "usage: app_startup_bench [RUNS]\n";
            return 64;
        }
    }
    std::array<char, 4096> self{};
    // This executable's path, so the children run the same binary; readlink writes no terminating
    // NUL, and the zeroed buffer read with size - 1 supplies it.
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0)
        return 1;
    return RunParent(self.data(), runs);
}
