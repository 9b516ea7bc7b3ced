// CPalvonApp, the application object: it takes its name from the executable
// (the title of untitled message boxes and, with ".INI", the profile's name),
// runs the main dialog modally and ends when the dialog closes.
#pragma once

#include <string>

class QWidget;

namespace app {

class CPalvonApp {
public:
    CPalvonApp();

    // Runs the main dialog to its end; returns false, so no further message
    // loop follows. Needs a running QApplication.
    bool InitInstance();

    const std::string& AppName() const { return m_strAppName; }

    QWidget* m_pMainWnd = nullptr;  // the main dialog while it runs

private:
    std::string m_strAppName;
};

}  // namespace app
