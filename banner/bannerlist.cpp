#include "banner/bannerlist.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include "banner/bannerentry.h"
#include "platform/posixfilestream.h"
#include "support/stringtokenizer.h"

namespace banner {

std::vector<std::string> BannerList;

namespace {

int CountLineFeeds(std::string_view text)
{
    int count = 0;
    for (const char c : text)
        count += c == '\n' ? 1 : 0;
    return count;
}

}  // namespace

// The length is taken once, as the file stands when it is opened; a file that
// is no regular file (a device, a pipe) has none and is not read.
std::optional<std::string> ReadBannerListBytes(const std::string& path)
{
    platform::PosixFileStream file;
    if (!file.OpenForReading(path))
        return std::nullopt;
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    try {
        std::string text;
        if (length > text.max_size())
            return std::nullopt;
        text.resize(static_cast<std::size_t>(length));
        text.resize(file.Read(text.data(), text.size()));
        return text;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> ReadBannerListFile(const std::string& path)
{
    std::optional<std::string> text = ReadBannerListBytes(path);
    if (text)
        text->resize(std::min(text->size(), text->find('\0')));
    return text;
}

std::vector<BannerListLine> SplitBannerListText(std::string_view bytes)
{
    std::string text(bytes.substr(0, bytes.find('\0')));
    std::erase(text, '\r');
    // Blank lines that trimming removes from the start still count for the numbering.
    std::string_view untrimmed = text;
    const std::size_t firstContent = untrimmed.find_first_not_of(" \t\n\v\f");
    const int skippedLines = CountLineFeeds(untrimmed.substr(0, firstContent));

    support::c_StringTokenizer lines(text, '\n', true, false);
    std::vector<BannerListLine> result;
    result.reserve(lines.m_aTokens.size());
    int lineNumber = skippedLines;
    for (std::string& line : lines.m_aTokens) {
        ++lineNumber;
        const std::size_t fieldCount = SplitBannerFields(line).size();  // trims the line in place
        result.push_back(BannerListLine{std::move(line), lineNumber, fieldCount});
    }
    return result;
}

std::vector<std::string> BannerLinesOf(std::string_view bytes)
{
    std::vector<std::string> banners;
    for (BannerListLine& line : SplitBannerListText(bytes)) {
        if (line.fieldCount >= kBannerFieldCount)
            banners.push_back(std::move(line.text));
    }
    return banners;
}

}  // namespace banner
