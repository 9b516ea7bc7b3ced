#include "platform/privateprofile.h"

#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/filereplace.h"
#include "platform/regularfile.h"

namespace platform {
namespace {

// A profile is a small text file; anything beyond this is not one of ours.
constexpr std::size_t kLargestProfile = std::size_t{1} << 20;

// Reads a regular file of at most kLargestProfile bytes. A FIFO or a device
// (a link to /dev/zero) is never read (see platform/regularfile.h): the file
// counts as unreadable, like one that is too large.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    const int fd = OpenRegularFileForReading(file.string());
    if (fd < 0)
        return std::nullopt;
    std::string contents;
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t count = read(fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || contents.size() + static_cast<std::size_t>(count) > kLargestProfile) {
            close(fd);
            return std::nullopt;
        }
        if (count == 0)
            break;
        contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(fd);
    return contents;
}

// A profile without any write permission was made read-only by its owner on
// purpose; replacing it through a rename would go around that.
bool IsReadOnly(const std::filesystem::path& file)
{
    struct stat info {};
    if (stat(file.c_str(), &info) != 0)
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(file.c_str(), W_OK) != 0;
}

std::string HomeDirectory()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        return home;
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

}  // namespace

PrivateProfile::PrivateProfile(std::filesystem::path file) : m_file(std::move(file)) {}

std::string PrivateProfile::GetString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const
{
    if (m_file.empty())
        return std::string(defaultValue);
    const auto contents = ReadWholeFile(m_file);
    if (!contents)
        return std::string(defaultValue);
    auto value = FindProfileValue(*contents, section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool PrivateProfile::WriteStrings(std::string_view section, std::span<const ProfileEntry> entries) const
{
    if (m_file.empty())
        return false;
    std::error_code ec;
    const bool exists = std::filesystem::exists(m_file, ec);
    if (exists && IsReadOnly(m_file))
        return false;
    const auto contents = ReadWholeFile(m_file);
    // A file that exists but cannot be read (also a FIFO, a device or one too
    // large) is not replaced by one that lacks its content.
    if (exists && !contents)
        return false;
    return ReplaceFileContents(m_file, SetProfileValues(contents.value_or(std::string()), section, entries));
}

std::filesystem::path UserProfilePath(std::string_view programName)
{
    const std::string fileName = std::string(programName) + ".INI";
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/')
        return std::filesystem::path(config) / fileName;
    const std::string home = HomeDirectory();
    if (home.empty())
        return {};
    return std::filesystem::path(home) / ".config" / fileName;
}

}  // namespace platform
