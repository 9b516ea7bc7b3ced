/*
 * Passes a shell open request to QDesktopServices::openUrl. Only the "open" verb is tried, the
 * file text becomes a tolerant URL, and each outcome maps to one of three status codes.
 */
#include "platform/desktopshellservice.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/windowtext.h"

namespace platform {

std::uint32_t DesktopShellService::Execute(const ShellOpenRequest& request)
{
    if (request.verb != "open")
        return kShellNoAssociation;
    const QUrl url(DecodeWindowText(request.file), QUrl::TolerantMode);
    if (request.file.empty() || !url.isValid())
        return kShellFileNotFound;
    // A desktop that fails to open a valid URL reports no association, not a missing file.
    return QDesktopServices::openUrl(url) ? kShellSuccess : kShellNoAssociation;
}

DesktopShellService& DesktopShellService::Instance()
{
    static DesktopShellService service;
    return service;
}

}  // namespace platform
