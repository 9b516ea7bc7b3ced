/*
 * Writes the new contents to a uniquely named temporary file beside the target, flushes and closes
 * it, then renames it over the target, so readers see either the old file or the whole new one.
 */
#include "platform/filereplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents,
                         const std::function<void()>& beforeRename)
{
    std::error_code ec;
    std::filesystem::path target = file;
    // Only a link is resolved, so the temporary file lands in the link target's directory and the
    // rename replaces that file, not the link.
    if (std::filesystem::is_symlink(file, ec)) {
        target = std::filesystem::weakly_canonical(file, ec);
        if (ec)
            return false;
    }
    const std::filesystem::path directory = target.parent_path();
    if (!directory.empty())
        std::filesystem::create_directories(directory, ec);

    // A hidden name beside the file: ".Quorbel.INI.XXXXXX".
    std::string hiddenName(1, '.');
    hiddenName += target.filename().string();
    hiddenName += ".XXXXXX";
    const std::string pattern = (directory / hiddenName).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return false;

    struct stat existing {};
    bool ok = true;
    // mkstemp creates the file with owner-only permissions; an existing target's permission bits
    // are copied so the replacement keeps them.
    if (stat(target.c_str(), &existing) == 0)
        ok = fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, contents) && fsync(fd) == 0;
    // close runs even after a failed write, and a failed close fails the whole replacement.
    ok = (close(fd) == 0) && ok;
    if (ok && beforeRename)
        beforeRename();
    ok = ok && rename(name.data(), target.c_str()) == 0;
    // On any failure the temporary file is removed; the target is changed only by the rename.
    if (!ok)
        unlink(name.data());
    return ok;
}

}  // namespace platform
