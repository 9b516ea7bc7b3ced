// The main dialog as a real X11 window with the desktop's own shell and drag
// services, driven by a real pointer (xdotool); the program directory is a
// temporary one with the start-up file and whatever banner files a test writes.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <memory>
#include <string>

#include "app/palvondlg.h"
#include "recordingmessagebox.h"
#include "tempdirectory.h"

namespace desktoptest {

class DesktopDialogTest : public ::testing::Test {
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
        });
        m_dialog->Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        // Tooltips come up over the active window only; no window manager activates it here.
        m_dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
        return *m_dialog;
    }

    // Runs xdotool with the arguments and waits for it; true when it succeeded.
    static bool Xdo(const QStringList& arguments) { return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0; }
    static bool MovePointer(QPoint global)
    {
        return Xdo({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
    }

    TempDirectory m_dir;
    RecordingMessageBox m_messages;
    std::unique_ptr<app::CPalvonDlg> m_dialog;
};

// Generous: the machine may be loaded, and a pass never waits this long.
inline constexpr int kPatienceMs = 60000;

}  // namespace desktoptest
