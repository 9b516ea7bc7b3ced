// libFuzzer target for the banner list reader: the input is the bytes of a
// "banner1.txt". It runs the line splitting (tokenizer and trimming), the
// field splitting and the reading of each banner as the start-up and a
// rotation step do, and checks what must hold for any input:
// - a NUL byte ends the text, so nothing after it shows up in any line;
// - lines are trimmed, hold no line feed or carriage return, and their
//   numbers rise; the banner lines are exactly the lines with seven fields;
// - every banner line gives an entry whose fields hold no ';';
// - the display time reads without overflow, and IsPlainFileName never lets
//   a name with a path separator through.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "banner/bannerentry.h"
#include "banner/bannerlist.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsTrimmed(std::string_view text)
{
    constexpr std::string_view kWhite = " \t\n\v\f\r";
    return text.empty() || (kWhite.find(text.front()) == std::string_view::npos &&
                            kWhite.find(text.back()) == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view text = bytes.substr(0, bytes.find('\0'));

    const std::vector<banner::BannerListLine> lines = banner::SplitBannerListText(bytes);
    const std::vector<banner::BannerListLine> beforeNul = banner::SplitBannerListText(text);
    Check(lines.size() == beforeNul.size());
    for (std::size_t i = 0; i < lines.size() && i < beforeNul.size(); ++i) {
        Check(lines[i].text == beforeNul[i].text && lines[i].lineNumber == beforeNul[i].lineNumber &&
              lines[i].fieldCount == beforeNul[i].fieldCount);
    }
    std::vector<std::string> expectedBanners;
    int lastNumber = 0;
    for (const banner::BannerListLine& line : lines) {
        Check(line.text.find_first_of(std::string_view("\n\r\0", 3)) == std::string::npos);
        Check(IsTrimmed(line.text));
        Check(line.lineNumber > lastNumber);
        lastNumber = line.lineNumber;
        if (line.fieldCount >= banner::kBannerFieldCount)
            expectedBanners.push_back(line.text);
    }

    const std::vector<std::string> banners = banner::BannerLinesOf(bytes);
    Check(banners == expectedBanners);
    for (std::string line : banners) {
        const std::vector<std::string> fields = banner::SplitBannerFields(line);
        const std::optional<banner::BannerEntry> entry = banner::BannerEntryOf(fields);
        Check(entry.has_value());
        for (const std::string* field : {&entry->picture, &entry->address, &entry->displayTime, &entry->caption})
            Check(field->find(';') == std::string::npos);
        static_cast<void>(banner::ReadDisplayTime(entry->displayTime));
        if (banner::IsPlainFileName(entry->picture)) {
            Check(entry->picture.find_first_of("/\\") == std::string::npos);
            Check(entry->picture != "." && entry->picture != "..");
        }
    }
    return 0;
}
