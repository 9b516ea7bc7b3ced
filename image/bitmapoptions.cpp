// Token matching in option strings. The string is scanned in place within its
// first kMaxOptionLength characters, which is what reading it into a buffer of
// that length would give, without copying it.
#include "image/bitmapoptions.h"

#include <limits>
#include <string_view>

namespace image {

namespace {

// A run of separators between tokens counts as one, and leading or trailing separators are passed
// over.
bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',';
}

// Only ASCII capitals are folded, independent of locale; every other byte compares exactly.
char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view token, std::string_view name)
{
    if (token.size() < name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (LowerAscii(token[i]) != LowerAscii(name[i]))
            return false;
    }
    return true;
}

// The readable part of an option string.
std::string_view Readable(const char* options)
{
    // Stops at the terminator or after kMaxOptionLength characters, whichever comes first, so a
    // longer string is never read past that point.
    std::size_t length = 0;
    while (length < kMaxOptionLength && options[length] != '\0')
        ++length;
    return std::string_view(options, length);
}

const char* FindToken(const char* options, const char* name, bool wholeToken)
{
    if (options == nullptr || name == nullptr)
        return nullptr;
    const std::string_view text = Readable(options);
    const std::string_view wanted(name);
    std::size_t at = 0;
    // Each pass either skips one separator or consumes a whole token, so the scan always moves
    // forward.
    while (at < text.size()) {
        if (IsSeparator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        const std::string_view token = text.substr(at, end - at);
        // For options "Invb,inv" and name "inv", the whole-token search passes over "Invb" (4
        // characters against 3) and returns a pointer to offset 5; the prefix search returns
        // "Invb" at offset 0.
        if (StartsWithNoCase(token, wanted) && (!wholeToken || token.size() == wanted.size()))
            return options + at;
        at = end;
    }
    return nullptr;
}

}  // namespace

const char* FindOption(const char* options, const char* name)
{
    return FindToken(options, name, true);
}

const char* FindOptionPrefix(const char* options, const char* name)
{
    return FindToken(options, name, false);
}

std::int32_t OptionIndex(const char* options)
{
    constexpr std::string_view kIndex = "index=";
    const char* token = FindOptionPrefix(options, kIndex.data());
    if (token == nullptr)
        return 0;
    const std::string_view text = Readable(options).substr(static_cast<std::size_t>(token - options));
    std::int64_t value = 0;
    // Digits start right after the six characters of "index=" and end at the first non-digit.
    for (std::size_t i = kIndex.size(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so the 64-bit value never overflows: "index=99999999999"
        // returns INT32_MAX at its tenth digit.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace image
