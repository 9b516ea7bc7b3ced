// CPalvonApp, the application object: it takes its name from the executable
// (the title of untitled message boxes and, with ".INI", the profile's name),
// runs the main dialog modally and ends when the dialog closes.
#pragma once

#include <string>

class QWidget;

namespace app {

inline constexpr int kExitStartupFileMissing = 1;

class CPalvonApp {
public:
    CPalvonApp();

    // Runs the main dialog to its end; returns false, so no further message
    // loop follows. Needs a running QApplication.
    bool InitInstance();

    const std::string& AppName() const { return m_strAppName; }

    // 0 after a normal run, kExitStartupFileMissing when the window closed
    // because the start-up file is missing.
    int ExitCode() const { return m_nExitCode; }

    QWidget* m_pMainWnd = nullptr;  // the main dialog while it runs

private:
    std::string m_strAppName;
    int m_nExitCode = 0;
};

}  // namespace app
