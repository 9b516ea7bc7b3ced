/*
 * Opens the path without blocking, so a named pipe cannot stall the open, keeps the descriptor
 * only if it is a regular file, and then restores blocking reads.
 */
#include "platform/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int OpenRegularFileForReading(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        return -1;  // the system would read a different, shorter name
    int fd = -1;
    // A signal that arrives during open only interrupts it, so the open is tried again.
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace platform
