// One rotation step of the banner panel: choose a banner, decode its 79 x 550
// JPEG, replace the panel's picture, and repaint the panel at once, on the
// offscreen platform. The pictures are written here by the test pictures'
// JPEG writer. The aim is under 5 ms per step; run a Release build (the bench
// preset). The decode alone is measured beside it for comparison.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "banner/bannerdialog.h"
#include "banner/bannerlist.h"
#include "banner/bannerpanel.h"
#include "banner/picstatic.h"
#include "banner/programrandomsource.h"
#include "image/jpegfiletodib.h"
#include "jpegwriter.h"

namespace {

constexpr int kWidth = 79;
constexpr int kHeight = 550;

// Counts the paints the panel receives, so the benchmark proves it repainted.
class PaintCounter final : public QObject {
public:
    std::int64_t paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Gradients with some grain, about as hard to compress as a drawn banner with a photo in it.
std::vector<unsigned char> BannerLike(int seed)
{
    std::vector<unsigned char> samples(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::uint32_t noise = static_cast<std::uint32_t>(seed) * 2654435761u + 1;
    std::size_t i = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28);
            samples[i++] = static_cast<unsigned char>((y * 255 / kHeight + grain) & 0xFF);
            samples[i++] = static_cast<unsigned char>((x * 3 + seed * 40 + grain) & 0xFF);
            samples[i++] = static_cast<unsigned char>(((x ^ y) + grain) & 0xFF);
        }
    }
    return samples;
}

struct Fixture {
    std::filesystem::path dir;
    QWidget window;
    banner::CPicStatic* panel = new banner::CPicStatic("http://example.org/", &window);  // owned by the window
    QRect rcBanner;
    std::unique_ptr<platform::ToolTip> tip;
    platform::WindowTimers timers{window};
    banner::ProgramRandomSource random;
    PaintCounter counter;

    Fixture()
    {
        dir = std::filesystem::temp_directory_path() / "quorbel-banner-bench";
        dir += std::to_string(getpid());
        std::filesystem::create_directories(dir);
        int seed = 0;
        for (const char* name : {"b0.jpg", "b1.jpg"}) {
            testimage::WriteJpegFile((dir / name).string(), kWidth, kHeight, testimage::JpegColours::Rgb,
                                     BannerLike(seed++));
        }
        window.resize(200, 600);
        panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        panel->move(10, 10);
        window.show();
        // Only an exposed window paints; the step counts its paints to show it did.
        for (int wait = 0; wait < 500 && (window.windowHandle() == nullptr || !window.windowHandle()->isExposed());
             ++wait)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        banner::BannerDialog dlg = Dialog();
        banner::InitBannerPanel(dlg);
        banner::BannerList = {"0;b0.jpg;http://example.org/a;5000;0;A;0", "0;b1.jpg;http://example.org/b;5000;0;B;0"};
        panel->installEventFilter(&counter);
    }
    ~Fixture()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    banner::BannerDialog Dialog()
    {
        return banner::BannerDialog{
            .window = window,
            .wndBanner = *panel,
            .rcBanner = rcBanner,
            .pBannerTip = tip,
            .timers = timers,
            .random = random,
            .secondsNow = [] { return std::int64_t{0}; },
            .programDirectory = dir.string() + "/",
            .defaultCaption = "Standard",
        };
    }
};

Fixture* g_fixture = nullptr;

void BM_RotationStep(benchmark::State& state)
{
    Fixture& f = *g_fixture;
    banner::BannerDialog dlg = f.Dialog();
    const std::int64_t paintsBefore = f.counter.paints;
    for (auto _ : state) {
        f.timers.KillTimer(banner::kBannerTimerId);
        banner::ShowRandomBanner(dlg);
        f.panel->repaint();
    }
    if (!f.panel->m_pDib)
        state.SkipWithError("no picture shown");
    state.counters["paints/step"] = benchmark::Counter(static_cast<double>(f.counter.paints - paintsBefore) /
                                                       static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RotationStep)->Unit(benchmark::kMillisecond);

void BM_DecodeBannerOnly(benchmark::State& state)
{
    const std::string path = (g_fixture->dir / "b0.jpg").string();
    for (auto _ : state) {
        platform::GlobalMemoryBlock block = image::JpegFileToDib(path);
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(BM_DecodeBannerOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture fixture;
    g_fixture = &fixture;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
