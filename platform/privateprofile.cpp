#include "platform/privateprofile.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/filereplace.h"

namespace platform {
namespace {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string contents;
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t count = read(fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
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
    const auto contents = ReadWholeFile(m_file);
    // A file that exists but cannot be read is not replaced by one that lacks its content.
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
