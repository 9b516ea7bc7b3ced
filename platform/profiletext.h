// The text of a private profile file ("[section]" lines followed by "key=value"
// lines) read and edited the way the Windows profile functions do it:
// - section and key names compare case-insensitively (ASCII letters);
// - only the first section of a name counts, and in it the first key of a name;
// - values lose their surrounding white space and then one pair of matching
//   surrounding quotes (" or '); a value ends at a NUL byte;
// - lines before the first section, and lines without '=', are no entries;
// - lines end in LF or CR LF.
// Edits keep every other line byte for byte, comments included.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct ProfileEntry {
    std::string key;
    std::string value;
};

// The value of key in the first section named section; std::nullopt when absent.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section, std::string_view key);

// The text with each entry set in the first section named section: an existing
// key line is rewritten in place, a new key goes after the section's last
// non-blank line, a missing section is appended at the end. New lines use CR LF
// when the text already does, LF otherwise. A value that reading would change
// (surrounding blanks or quotes) is written in quotes so it reads back as it
// was; line breaks in a value become blanks, so a value never adds lines.
std::string SetProfileValues(std::string_view text, std::string_view section, std::span<const ProfileEntry> entries);

}  // namespace platform
