/*
 * Answers, before any Qt application object exists, whether an X server or a Wayland compositor
 * accepts a connection and whether a Qt platform plugin file is installed; each probe opens and
 * closes its own connection or socket.
 */
#include "platform/displayprobe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <cstring>

namespace platform {

bool XServerAnswers(const std::string& display)
{
    if (display.empty())
        return false;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect never returns null: a failed connection is an object that reports an error.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool WaylandCompositorAnswers(const std::string& waylandDisplay, const std::string& runtimeDirectory)
{
    if (waylandDisplay.empty())
        return false;
    // A relative name such as "wayland-0" is joined to the runtime directory; an absolute name is
    // used as it stands.
    std::string path = waylandDisplay;
    if (path.front() != '/') {
        if (runtimeDirectory.empty())
            return false;
        path = runtimeDirectory + '/' + waylandDisplay;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating zero, which the copy below includes.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}

bool HasPlatformPlugin(const std::string& name)
{
    // Directories from QT_PLUGIN_PATH are searched first, then Qt's built-in plugin directory; for
    // "xcb" the search looks for libqxcb*.so in each one's platforms subdirectory.
    QStringList directories = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    directories.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    const QString pattern = QStringLiteral("libq%1*.so").arg(QString::fromStdString(name));
    for (const QString& directory : directories) {
        if (!QDir(directory + QStringLiteral("/platforms")).entryList({pattern}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

}  // namespace platform
