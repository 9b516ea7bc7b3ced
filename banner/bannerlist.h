// The banner list file "banner1.txt" of the program directory and BannerList,
// the program-wide list of its banner lines.
//
// The file is single-byte text read as a whole: a NUL byte ends it, every
// carriage return is dropped (CR LF and LF line ends read alike), the text as
// a whole and each line lose the white space at their two ends, and lines are
// cut at line feeds. There is no header and no comment syntax; lines that are
// not banners (banner/bannerentry.h) are skipped without a word.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace banner {

inline constexpr std::string_view kBannerListFileName = "banner1.txt";

// The banner lines of the list, in file order, each as its whole trimmed
// line; empty until the start-up loads the list, then left as loaded.
extern std::vector<std::string> BannerList;

// One line of the list text as the loader sees it.
struct BannerListLine {
    std::string text;        // trimmed
    int lineNumber;          // 1-based line of the file
    std::size_t fieldCount;  // fields when split at semicolons
};

// The file's bytes up to its first NUL; nullopt when it cannot be opened or read.
std::optional<std::string> ReadBannerListFile(const std::string& path);
// All of the file's bytes, NUL bytes included, for reports on the file.
std::optional<std::string> ReadBannerListBytes(const std::string& path);

// Every line of a list text (blank ones included) after the trimming above.
std::vector<BannerListLine> SplitBannerListText(std::string_view bytes);

// The banner lines of a list text: those with at least seven fields.
std::vector<std::string> BannerLinesOf(std::string_view bytes);

}  // namespace banner
