/*
 * Reads one banner-list line: SplitBannerFields trims the line and cuts it at semicolons,
 * BannerEntryOf takes fields 1, 2, 3 and 5 of a line with at least seven fields, ReadDisplayTime
 * turns the display-time text into an int, and IsPlainFileName checks the picture field.
 */
#include "banner/bannerentry.h"

#include <limits>

#include "support/stringtokenizer.h"

namespace banner {
namespace {

constexpr std::size_t kPictureField = 1;
constexpr std::size_t kAddressField = 2;
constexpr std::size_t kDisplayTimeField = 3;
constexpr std::size_t kCaptionField = 5;

bool IsWhiteSpace(char c)
{
    // Space plus the range from tab to carriage return, which covers tab, line feed, vertical tab,
    // form feed and carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::vector<std::string> SplitBannerFields(std::string& line)
{
    support::c_StringTokenizer fields(line, ';', true, false);
    return std::move(fields.m_aTokens);
}

std::optional<BannerEntry> BannerEntryOf(const std::vector<std::string>& fields)
{
    if (fields.size() < kBannerFieldCount)
        return std::nullopt;
    return BannerEntry{fields[kPictureField], fields[kAddressField], fields[kDisplayTimeField],
                       fields[kCaptionField]};
}

int ReadDisplayTime(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Counted towards the negative end, which holds one more than the positive.
    constexpr long long kLowest = std::numeric_limits<int>::min();
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The value is built as a negative number, e.g. "123" goes 0, -1, -12, -123, so that
        // -2147483648 fits; once past kLowest it is clamped there on every later digit.
        value = value * 10 - (text[i] - '0');
        if (value < kLowest)
            value = kLowest;
    }
    if (negative)
        return static_cast<int>(value);
    // -kLowest does not fit in int, so a positive text at or beyond 2147483648 returns 2147483647;
    // "-2147483648" is returned as it is.
    return static_cast<int>(value < -std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : -value);
}

bool IsPlainFileName(std::string_view name)
{
    // Both separators are refused on every platform, so "a\b" is never a plain name.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace banner
