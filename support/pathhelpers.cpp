/*
 * Derives the program directory from the executable's path and asks the file system, through stat,
 * whether paths exist. The buffer form and the string form both go through ProgramDirectoryOf and
 * differ only in the length limit the buffer form applies.
 */
#include "support/pathhelpers.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/executablepath.h"

namespace support {

char* GetModuleDirectory(char* destination)
{
    const std::string directory = ProgramDirectoryOf(platform::ExecutablePath());
    // A directory that would not fit gets length 0, so the buffer receives an empty string and
    // never a cut-off path: a 260-byte directory gives "".
    const std::size_t length = directory.size() < kMaxPath ? directory.size() : 0;
    std::memcpy(destination, directory.data(), length);
    destination[length] = '\0';
    return destination;
}

std::string ModuleDirectory()
{
    return ProgramDirectoryOf(platform::ExecutablePath());
}

std::string ProgramDirectoryOf(std::string_view executablePath)
{
    const std::size_t slash = executablePath.rfind(kPathSeparator);
    if (slash == std::string_view::npos)
        return {};
    // The substring keeps the separator itself: "/Quorbel" has its slash at 0 and gives "/".
    return std::string(executablePath.substr(0, slash + 1));
}

bool FileExists(const char* path)
{
    // strnlen reads at most kMaxPath bytes, so the length check stops there and stat is never
    // asked about such a path.
    if (path == nullptr || strnlen(path, kMaxPath) >= kMaxPath)
        return false;
    struct stat info {};
    return stat(path, &info) == 0;
}

bool AbsolutePathExists(const std::string& path)
{
    if (path.empty() || path.front() != kPathSeparator)
        return false;
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

void AppendBackslash(std::string& path)
{
    if (path.empty())
        return;
    // All trailing separators are removed before exactly one is added: "a///" gives "a/", and
    // "///" becomes empty and then "/".
    while (!path.empty() && path.back() == kPathSeparator)
        path.pop_back();
    path += kPathSeparator;
}

}  // namespace support
