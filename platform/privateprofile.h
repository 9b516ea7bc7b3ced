// The program's private profile: a per-user file named after the program
// ("Quorbel.INI") in $XDG_CONFIG_HOME, or ~/.config when that is not set. It is
// read afresh at every query, with the Windows rules of platform/profiletext.h,
// and written by replacing the whole file (platform/filereplace.h), keeping
// every other section, key and comment.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/profiletext.h"

namespace platform {

class PrivateProfile {
public:
    explicit PrivateProfile(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }

    // The value, or defaultValue when the file, the section or the key is missing
    // or the file cannot be read.
    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // Sets the entries in one replacement of the file; false when it could not
    // be written (the file then stays as it was).
    bool WriteStrings(std::string_view section, std::span<const ProfileEntry> entries) const;

private:
    std::filesystem::path m_file;
};

// $XDG_CONFIG_HOME/<programName>.INI, with ~/.config when XDG_CONFIG_HOME is
// unset, empty or relative; an empty path when no home directory is known.
std::filesystem::path UserProfilePath(std::string_view programName);

}  // namespace platform
