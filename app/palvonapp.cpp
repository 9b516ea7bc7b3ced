/*
 * Names the application after its executable and runs the main dialog with the program's real
 * services, turning the start-up file test into the exit code.
 */
#include "app/palvonapp.h"

#include <QDialog>

#include "app/dialogservices.h"
#include "app/palvondlg.h"
#include "platform/executablepath.h"
#include "platform/widgetmessagebox.h"
#include "res/strings.h"

namespace app {

CPalvonApp::CPalvonApp() : m_strAppName(platform::ExecutableBaseName())
{
    // An empty executable name falls back to the built-in one.
    if (m_strAppName.empty())
        m_strAppName = res::kApplicationName;
}

bool CPalvonApp::InitInstance()
{
    platform::WidgetMessageBox messageBox;
    DialogServices services{
        .messageBox = messageBox,
        .runModal = [](QDialog& dialog) { return dialog.exec(); },
        .profile = platform::PrivateProfile(platform::UserProfilePath(m_strAppName)),
        .writeProfile = true,
        .startupDirectory = {},
        .applicationName = m_strAppName,
    };
    CPalvonDlg dlg(std::move(services));
    // Points at the stack dialog only while its modal loop runs.
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    m_nExitCode = dlg.StartupFileWasFound() ? 0 : kExitStartupFileMissing;
    return false;
}

}  // namespace app
