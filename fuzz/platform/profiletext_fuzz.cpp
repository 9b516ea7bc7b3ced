// libFuzzer target for the profile text: an input is the text of a profile,
// then up to three values, each after a 0xFF byte. The three values are set as
// the window sets its inputs; then
// - each reads back as written (cut at a NUL byte, line breaks as blanks), and
// - every other key of the text reads as before: nothing else is lost or changed.
//   build/fuzz/bin/profiletext_fuzz CORPUS
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profiletext.h"

namespace {

constexpr std::string_view kSection = "MAIN";
constexpr std::array<std::string_view, 3> kKeys = {"LAUFZEIT", "BETRAG", "JAHRESZINS"};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0)
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0)
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    a = Trimmed(a);
    b = Trimmed(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string ExpectedReading(std::string_view written)
{
    std::string value(written.substr(0, written.find('\0')));
    for (char& c : value) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return value;
}

// Every (section, key) pair the text's lines suggest, to be asked before and after.
std::vector<std::pair<std::string, std::string>> Queries(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> queries;
    std::string section;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trimmed(text.substr(start, end - start));
        if (!line.empty() && line.front() == '[') {
            section = std::string(line.substr(1, line.find(']') - 1));
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            queries.emplace_back(section, std::string(line.substr(0, equals)));
        }
        start = end + 1;
    }
    return queries;
}

bool IsOneOfOurKeys(std::string_view key)
{
    for (const std::string_view ours : kKeys) {
        if (SameName(key, ours))
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = input.find('\xff', start);
        parts.push_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos || parts.size() == 4)
            break;
        start = end + 1;
    }
    const std::string_view text = parts[0];
    std::vector<platform::ProfileEntry> entries;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        entries.push_back({std::string(kKeys[i]), i + 1 < parts.size() ? std::string(parts[i + 1]) : std::string()});

    const std::string written = platform::SetProfileValues(text, kSection, entries);
    for (const platform::ProfileEntry& entry : entries) {
        const auto value = platform::FindProfileValue(written, kSection, entry.key);
        if (!value || *value != ExpectedReading(entry.value))
            std::abort();
    }
    for (const auto& [section, key] : Queries(text)) {
        if (IsOneOfOurKeys(key))
            continue;
        if (platform::FindProfileValue(text, section, key) != platform::FindProfileValue(written, section, key))
            std::abort();
    }
    return 0;
}
