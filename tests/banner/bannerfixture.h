// The main dialog with its banner panel on the offscreen platform: the program
// directory is a temporary one holding the start-up file and whatever banner
// files a test writes, the random numbers are scripted, the clock stands
// still, and the shell records what it is asked to open.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTimerEvent>
#include <QToolTip>

#include <cstdint>
#include <deque>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "app/palvondlg.h"
#include "banner/bannerpanel.h"
#include "banner/picstatic.h"
#include "banner/randomsource.h"
#include "jpegwriter.h"
#include "recordingmessagebox.h"
#include "recordingshell.h"
#include "res/resourceids.h"
#include "tempdirectory.h"

// Sizes in failure messages as width x height.
inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

namespace bannertest {

inline constexpr std::int64_t kClockSeconds = 1700000000;

// Hands out the numbers a test queued, then 0.
class ScriptedRandom final : public banner::RandomSource {
public:
    std::deque<int> values;
    std::vector<std::uint32_t> seeds;

    void Seed(std::uint32_t seed) override { seeds.push_back(seed); }
    int Next() override
    {
        if (values.empty())
            return 0;
        const int value = values.front();
        values.pop_front();
        return value;
    }
};

class BannerDialogTest : public ::testing::Test {
protected:
    void SetUp() override { TempDirectory::Write(m_dir.Path() / "berechnung1.dat", ""); }

    app::CPalvonDlg& Start()
    {
        m_dialog = std::make_unique<app::CPalvonDlg>(app::DialogServices{
            .messageBox = m_messages,
            .runModal = [](QDialog&) { return 0; },
            .profile = platform::PrivateProfile(m_dir.Path() / "config" / "Quorbel.INI"),
            .writeProfile = false,
            .startupDirectory = m_dir.Slashed(),
            .applicationName = "Quorbel",
            .shell = &m_shell,
            .random = &m_random,
            .secondsNow = [] { return kClockSeconds; },
        });
        m_dialog->Create();
        return *m_dialog;
    }

    // A JPEG picture; its size tells the pictures of a test apart.
    void WritePicture(const std::string& name, int width, int height) const
    {
        testimage::WriteJpegFile((m_dir.Path() / name).string(), width, height, testimage::JpegColours::Rgb,
                                 testimage::TestPattern(width, height, 3));
    }
    void WriteFile(const std::string& name, std::string_view contents) const
    {
        TempDirectory::Write(m_dir.Path() / name, contents);
    }

    banner::CPicStatic& Panel() const
    {
        return *dynamic_cast<banner::CPicStatic*>(m_dialog->GetDlgItem(res::kIdcBanner));
    }
    // The size of the picture shown, or (0, 0) without one.
    QSize PictureSize() const
    {
        const auto& dib = Panel().m_pDib;
        return dib ? QSize(dib->m_nWidth, dib->m_nHeight) : QSize();
    }
    QRect BannerRect() const { return Panel().geometry(); }
    QString ToolText() const { return m_dialog->GetBannerTip()->GetText(m_dialog.get(), banner::kBannerToolId); }
    std::optional<int> TimerInterval() const { return m_dialog->GetTimers().Interval(banner::kBannerTimerId); }

    // Delivers the banner timer's event, as the event loop would when it fires.
    void FireTimer()
    {
        const std::optional<int> qtTimerId = m_dialog->GetTimers().QtTimerIdOf(banner::kBannerTimerId);
        ASSERT_TRUE(qtTimerId.has_value()) << "the banner timer is not running";
        QTimerEvent event(*qtTimerId);
        QApplication::sendEvent(m_dialog.get(), &event);
    }

    // The tooltip a tooltip request at point (dialog coordinates) brings up, "" for none.
    QString ToolTipAt(const QPoint& point)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("QTipLabel"))
                window->hide();
        }
        QHelpEvent request(QEvent::ToolTip, point, m_dialog->mapToGlobal(point));
        QApplication::sendEvent(m_dialog.get(), &request);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    TempDirectory m_dir;
    RecordingMessageBox m_messages;
    RecordingShell m_shell;
    ScriptedRandom m_random;
    std::unique_ptr<app::CPalvonDlg> m_dialog;
};

}  // namespace bannertest
