#include "app/screenshotcommand.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>

#include <memory>
#include <ostream>

#include "app/displaycheck.h"
#include "app/palvondlg.h"
#include "app/programmetadata.h"
#include "platform/executablepath.h"
#include "platform/guiscreenmetrics.h"
#include "platform/streammessagebox.h"
#include "res/strings.h"

namespace app {

bool RenderMainWindow(DialogServices services, const QString& file)
{
    CPalvonDlg dlg(std::move(services));
    dlg.Create();
    // Rendered at once, before a close request of the start-up can take the window away.
    const bool saved = dlg.grab().save(file, "PNG");
    dlg.hide();
    return saved;
}

int RunScreenshotCommand(std::string_view file, std::ostream& err)
{
    std::unique_ptr<QApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        if (!HasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");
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
    const QString target = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    if (!RenderMainWindow(std::move(services), target)) {
        err << "Quorbel: Das Bild konnte nicht nach '" << file << "' geschrieben werden.\n";
        return 1;
    }
    return 0;
}

}  // namespace app
