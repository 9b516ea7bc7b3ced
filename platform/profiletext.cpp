/*
 * Reads and edits INI text held in a string. The text is split into lines at each LF, with any CR
 * left on its line, and section and key names are matched case-insensitively for ASCII letters
 * only. The first section with a matching name is the one used. FindProfileValue looks a value up
 * in that section. SetProfileValues edits the lines in place and joins them again, so lines it
 * does not touch keep their bytes.
 */
#include "platform/profiletext.h"

#include <vector>

namespace platform {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only A to Z are folded; other bytes, UTF-8 included, must match exactly.
char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

// The line without its CR, when it ends in CR LF.
std::string_view Content(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The name of a "[name]" line, std::nullopt for other lines.
std::optional<std::string_view> SectionName(std::string_view line)
{
    const std::string_view content = Trim(Content(line));
    if (content.empty() || content.front() != '[')
        return std::nullopt;
    // The first ']' ends the name and text after it is ignored, so "[ Main ]x" gives "Main".
    const std::size_t close = content.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(content.substr(1, close - 1));
}

// The key of a "key=value" line, std::nullopt for other lines.
std::optional<std::string_view> KeyName(std::string_view line)
{
    // The key ends at the first '=', so "a=b=c" has key "a" and value "b=c". Lines without '=' are
    // skipped.
    const std::string_view content = Content(line);
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = Trim(content.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return key;
}

// Called only on lines where KeyName found an '='.
std::string_view RawValue(std::string_view line)
{
    const std::string_view content = Content(line);
    return content.substr(content.find('=') + 1);
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

std::string ReadValue(std::string_view raw)
{
    // A value ends at its first NUL. After trimming, one pair of matching outer quotes is removed:
    // "'x'" in double quotes reads as 'x', while "a' is kept as it stands.
    std::string_view value = raw.substr(0, raw.find('\0'));
    value = Trim(value);
    if (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Produces text that ReadValue turns back into the same value. CR and LF become spaces, so "a\nb"
// is stored as "a b" on one line. A value that trimming or unquoting would change gets double
// quotes: " a" is written with quotes around it and reads back as " a".
std::string WrittenValue(std::string_view value)
{
    std::string text(value.substr(0, value.find('\0')));
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    const bool changedByReading =
        !text.empty()
        && (IsBlank(text.front()) || IsBlank(text.back())
            || (text.size() >= 2 && IsQuote(text.front()) && text.front() == text.back()));
    return changedByReading ? '"' + text + '"' : text;
}

// A final LF adds no empty line, so joining with an LF after each line gives "a\nb\n" back
// unchanged. Text without a final LF gains one, and empty text yields no lines.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Lines [begin, end) of the first section named section; begin is its header.
struct SectionRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::optional<SectionRange> FindSection(const std::vector<std::string>& lines, std::string_view section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || !SameName(*name, section))
            continue;
        std::size_t end = i + 1;
        // A section runs up to the next header, or to the end. Lines before the first header
        // belong to no section.
        while (end < lines.size() && !SectionName(lines[end]))
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section, std::string_view key)
{
    const std::vector<std::string> lines = SplitLines(text);
    const auto range = FindSection(lines, section);
    if (!range)
        return std::nullopt;
    for (std::size_t i = range->begin + 1; i < range->end; ++i) {
        const auto name = KeyName(lines[i]);
        if (name && SameName(*name, key))
            return ReadValue(RawValue(lines[i]));
    }
    return std::nullopt;
}

std::string SetProfileValues(std::string_view text, std::string_view section, std::span<const ProfileEntry> entries)
{
    std::vector<std::string> lines = SplitLines(text);
    // If the text has any CR LF, new lines get a CR too.
    const std::string_view cr = text.find("\r\n") != std::string_view::npos ? "\r" : "";

    for (const ProfileEntry& entry : entries) {
        // Looked up again for each entry, because an earlier insertion moves the lines after it.
        auto range = FindSection(lines, section);
        if (!range) {
            // A new section is kept apart by one blank line, unless the text is empty or already
            // ends in a blank line.
            if (!lines.empty() && !Trim(lines.back()).empty())
                lines.emplace_back(cr);
            lines.push_back('[' + std::string(section) + ']' + std::string(cr));
            range = SectionRange{lines.size() - 1, lines.size()};
        }
        const std::string value = WrittenValue(entry.value);
        bool replaced = false;
        // Only the first matching key is rewritten. FindProfileValue also returns the first, so
        // later duplicates stay unread. The key keeps its spelling from the file.
        for (std::size_t i = range->begin + 1; i < range->end && !replaced; ++i) {
            const auto name = KeyName(lines[i]);
            if (name && SameName(*name, entry.key)) {
                const bool hasCr = !lines[i].empty() && lines[i].back() == '\r';
                lines[i] = std::string(*name) + '=' + value + (hasCr ? "\r" : "");
                replaced = true;
            }
        }
        if (replaced)
            continue;
        // The new key goes after the last non-blank line of the section. With [S], a=1, an empty
        // line and [T], it lands at index 2, and the blank line still separates [T].
        std::size_t insertAt = range->end;
        while (insertAt > range->begin + 1 && Trim(lines[insertAt - 1]).empty())
            --insertAt;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                     entry.key + '=' + value + std::string(cr));
    }

    std::string result;
    for (const std::string& line : lines) {
        result += line;
        result += '\n';
    }
    return result;
}

}  // namespace platform
