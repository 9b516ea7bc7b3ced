/*
 * Renders the main dialog into a PNG file without any user input. RunScreenshotCommand builds a
 * QApplication only when none exists yet, using the chosen display platform or offscreen when none
 * is chosen. It fills DialogServices so that message boxes go to err, modal dialogs return 0 at
 * once and the profile is not written back. RenderMainWindow creates, grabs and hides the dialog,
 * and RunScreenshotCommand maps its three results to exit code 0, kExitStartupFileMissing, or 1
 * with a message on err.
 */
#include "app/screenshotcommand.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>

#include <memory>
#include <ostream>
#include <string>

#include "app/displaycheck.h"
#include "app/palvonapp.h"
#include "app/palvondlg.h"
#include "app/programmetadata.h"
#include "platform/executablepath.h"
#include "platform/guiscreenmetrics.h"
#include "platform/streammessagebox.h"
#include "res/strings.h"

namespace app {

ScreenshotResult RenderMainWindow(DialogServices services, const QString& file)
{
    CPalvonDlg dlg(std::move(services));
    // A window whose start-up file is missing closes before anyone sees it: no picture.
    if (!dlg.Create()) {
        dlg.hide();
        return ScreenshotResult::StartupFileMissing;
    }
    // The window is painted into a pixmap and saved as PNG; a false from save, such as for a
    // directory that cannot be written, becomes WriteFailed.
    const bool saved = dlg.grab().save(file, "PNG");
    dlg.hide();
    return saved ? ScreenshotResult::Written : ScreenshotResult::WriteFailed;
}

int RunScreenshotCommand(std::string_view file, std::ostream& err)
{
    std::unique_ptr<QApplication> application;
    // An application that already exists is reused; only when there is none is one built here, and
    // it is owned by application and destroyed when this function returns.
    if (QCoreApplication::instance() == nullptr) {
        const std::string platform = ChooseDisplayPlatform().value_or("offscreen");
        // The platform choice is held only while the QApplication is constructed and ends with
        // this block.
        const ScopedPlatformChoice platformChoice(platform);
        // Static because QApplication keeps references to argc and argv for its whole life, which
        // outlasts this block.
        static int argc = 1;
        static char name[] = "Quorbel";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
        ApplyProgramMetadata();
        platform::InstallGuiScreenMetrics();
    }

    std::string appName = platform::ExecutableBaseName();
    if (appName.empty())
        appName = res::kApplicationName;
    platform::StreamMessageBox messageBox(err);
    DialogServices services{
        .messageBox = messageBox,
        .runModal = [](QDialog&) { return 0; },
        .profile = platform::PrivateProfile(platform::UserProfilePath(appName)),
        .writeProfile = false,
        .startupDirectory = {},
        .applicationName = appName,
    };
    // decodeName turns the bytes of the path into a QString using the local file-name encoding.
    const QString target = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    switch (RenderMainWindow(std::move(services), target)) {
    case ScreenshotResult::Written:
        return 0;
    case ScreenshotResult::StartupFileMissing:
        return kExitStartupFileMissing;
    case ScreenshotResult::WriteFailed:
        // WriteFailed falls through to the message below and exit code 1.
        break;
    }
    err << "Quorbel: Das Bild konnte nicht nach '" << file << "' geschrieben werden.\n";
    return 1;
}

}  // namespace app
