#include "app/programmetadata.h"

#include <QApplication>

#include "app/qttranslation.h"
#include "platform/windowtext.h"
#include "res/dialogfont.h"
#include "res/programicon.h"
#include "res/strings.h"
#include "res/versioninfo.h"

namespace app {

void ApplyProgramMetadata()
{
    QCoreApplication::setApplicationName(platform::DecodeWindowText(res::kApplicationName));
    QCoreApplication::setApplicationVersion(platform::DecodeWindowText(res::version::kProductVersion));
    QCoreApplication::setOrganizationName(platform::DecodeWindowText(res::version::kCompanyName));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorbel"));
    QApplication::setWindowIcon(res::ProgramIcon());
    // Every window of the program speaks in the dialog font. It also spares
    // loading a second face at start-up: edit fields lay out their text in the
    // application font before they take on their dialog's.
    QApplication::setFont(res::DialogFont());
    InstallQtTranslation();
}

}  // namespace app
