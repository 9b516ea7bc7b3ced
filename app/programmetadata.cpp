#include "app/programmetadata.h"

#include <QApplication>

#include "platform/windowtext.h"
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
}

}  // namespace app
