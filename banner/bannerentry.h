// One line of the banner list read as a banner. Fields are separated by
// semicolons (no quoting: a field cannot hold one) and lose the spaces at
// their two ends; a line is a banner when it has at least seven fields,
// counting empty ones and the empty field after a closing semicolon.
//
//   0 not read | 1 picture file | 2 click-through address | 3 display time, ms
//   4 not read | 5 caption      | 6 not read              | 7 and later ignored
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace banner {

inline constexpr std::size_t kBannerFieldCount = 7;

struct BannerEntry {
    std::string picture;
    std::string address;
    std::string displayTime;  // as written; ReadDisplayTime gives its value
    std::string caption;
};

// The fields of line, split at semicolons; the line itself loses the white
// space at its two ends, as every list line does when it is split.
std::vector<std::string> SplitBannerFields(std::string& line);

// The banner of a line's fields; nullopt when there are fewer than seven.
std::optional<BannerEntry> BannerEntryOf(const std::vector<std::string>& fields);

// A decimal integer: optional white space, an optional sign, digits; reading
// stops at the first other character, no digits read as 0 ("2500ms" is 2500,
// "kurz" 0). Values beyond the range of int are held at its nearest end.
int ReadDisplayTime(std::string_view text);

// Whether a picture field names a file in the program directory itself: not
// empty, not "." or "..", and without a '/' or '\' that would lead elsewhere.
// A picture field that is not a plain file name counts as a missing picture.
bool IsPlainFileName(std::string_view name);

}  // namespace banner
