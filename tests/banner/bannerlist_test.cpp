// Reading the banner list: the text's lines, which of them are banners, the
// fields of a banner, display times and picture names.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "banner/bannerentry.h"
#include "banner/bannerlist.h"
#include "tempdirectory.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// A line is a banner when it splits into at least seven fields at its semicolons, so six
// semicolons are enough: ";;;;;;" and "1;a;b;c;d;e;" each give seven fields, while "1;a;b;c;d;e"
// gives six and is dropped. A kept line loses white space and CR at its two ends only, never
// around inner semicolons.
TEST(BannerList, KeepsTheLinesWithSevenOrMoreFields)
{
    // The "s" suffix on the NUL case keeps the bytes after the embedded NUL in the std::string, so
    // the reader has to stop at the NUL itself; the two lines after it must not appear.
    const struct {
        const char* name;
        std::string text;
        Lines banners;
    } cases[] = {
        {"LF", "1;a.jpg;http://x/;100;0;A;0\n2;b.jpg;http://y/;200;0;B;0\n",
         {"1;a.jpg;http://x/;100;0;A;0", "2;b.jpg;http://y/;200;0;B;0"}},
        {"CR LF", "1;a.jpg;http://x/;100;0;A;0\r\n2;b.jpg;http://y/;200;0;B;0\r\n",
         {"1;a.jpg;http://x/;100;0;A;0", "2;b.jpg;http://y/;200;0;B;0"}},
        {"last line without end", "1;a;b;c;d;e;f", {"1;a;b;c;d;e;f"}},
        {"six fields and a semicolon", "1;a;b;c;d;e;\n", {"1;a;b;c;d;e;"}},
        {"six fields", "1;a;b;c;d;e\n", {}},
        {"empty fields count", ";;;;;;\n", {";;;;;;"}},
        {"more than seven", "1;a;b;c;d;e;f;g;h\n", {"1;a;b;c;d;e;f;g;h"}},
        {"blank and short lines", "\n   \n\t\nKommentar\n1;2;3\n\n1;a;b;c;d;e;f\n\n", {"1;a;b;c;d;e;f"}},
        {"white space around the line", " \t 1;a;b;c;d;e;f \t\r\n", {"1;a;b;c;d;e;f"}},
        {"tabs at inner semicolons", "1;a\t;\tb;c;d;e;f\n", {"1;a\t;\tb;c;d;e;f"}},
        {"a NUL ends the text", "1;a;b;c;d;e;f\n2;\0;b;c;d;e;f\n3;a;b;c;d;e;f"s, {"1;a;b;c;d;e;f"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(banner::BannerLinesOf(c.text), c.banners);
    }
}

TEST(BannerList, NumbersLinesAsTheFileHasThem)
{
    const std::vector<banner::BannerListLine> lines = banner::SplitBannerListText("\r\n \n1;a\r\n\n  2;b;c  \n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "1;a");
    EXPECT_EQ(lines[0].lineNumber, 3);
    EXPECT_EQ(lines[0].fieldCount, 2u);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[1].lineNumber, 4);
    EXPECT_EQ(lines[2].text, "2;b;c");
    EXPECT_EQ(lines[2].lineNumber, 5);
    EXPECT_EQ(lines[2].fieldCount, 3u);
}

TEST(BannerList, ReadsTheWholeFileUpToItsFirstNul)
{
    TempDirectory dir;
    const std::string path = (dir.Path() / "banner1.txt").string();
    TempDirectory::Write(path, "a;b\0c"s);
    EXPECT_EQ(banner::ReadBannerListFile(path), "a;b");
    // An empty file gives an empty string, not nullopt, so a list that is present but empty stays
    // distinct from one that is missing or unreadable.
    TempDirectory::Write(path, "");
    EXPECT_EQ(banner::ReadBannerListFile(path), "");
    EXPECT_EQ(banner::ReadBannerListFile((dir.Path() / "fehlt.txt").string()), std::nullopt);
    EXPECT_EQ(banner::ReadBannerListFile(dir.Path().string()), std::nullopt) << "a directory";
    // A named pipe with no writer must neither stall the open nor be read.
    const std::string pipe = (dir.Path() / "pipe.txt").string();
    // No process opens the pipe for writing, so a plain blocking open for reading would wait for
    // ever; the read must return nullopt instead.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(banner::ReadBannerListFile(pipe), std::nullopt) << "a named pipe";
}

TEST(BannerEntry, TakesPictureAddressDisplayTimeAndCaptionFromTheirFields)
{
    // SplitBannerFields takes the line by reference and trims its outer white space in place, as
    // the last check shows; each field is trimmed on its own, so inner spaces of the caption stay.
    std::string line = "  0 ; bild.jpg ; http://example.org/ ; 2500 ;4; Titel mit Leerzeichen ;6;7  ";
    // Fields 1, 2, 3 and 5 give picture, address, display time and caption; field 4 and fields
    // from 6 on are not used, and the display time stays text here.
    const std::optional<banner::BannerEntry> entry = banner::BannerEntryOf(banner::SplitBannerFields(line));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->picture, "bild.jpg");
    EXPECT_EQ(entry->address, "http://example.org/");
    EXPECT_EQ(entry->displayTime, "2500");
    EXPECT_EQ(entry->caption, "Titel mit Leerzeichen");
    EXPECT_EQ(line, "0 ; bild.jpg ; http://example.org/ ; 2500 ;4; Titel mit Leerzeichen ;6;7");

    std::string shortLine = "0;bild.jpg;http://example.org/;2500;4;Titel";
    EXPECT_FALSE(banner::BannerEntryOf(banner::SplitBannerFields(shortLine)).has_value());
}

// Reading skips leading white space, takes one optional sign and then decimal digits up to the
// first other character. No digits give 0, so "0x10" reads as 0 and "1.5" as 1. Values outside int
// clamp to its limits, written as -2147483647 - 1 because the literal 2147483648 does not fit an
// int before negation.
TEST(BannerEntry, ReadsDisplayTimesAsLeadingDecimalIntegers)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"2500", 2500},          {"2500ms", 2500},         {"2500 ms", 2500},
        {"\t 75", 75},           {"+40", 40},              {"-40", -40},
        {"kurz", 0},             {"", 0},                  {"-", 0},
        {"1.5", 1},              {"0x10", 0},              {"007", 7},
        {"2147483647", 2147483647},  {"2147483648", 2147483647},  {"99999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"-99999999999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(banner::ReadDisplayTime(c.text), c.value);
    }
}

// Only a name without any '/' or '\\' that is not "", "." or ".." passes; dots elsewhere in the
// name, even two at its start, are allowed.
TEST(BannerEntry, APictureMustBeAPlainFileName)
{
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"bild.jpg", true},      {"bild", true},           {"..bild", true},   {"bild..jpg", true},
        {"", false},             {".", false},             {"..", false},      {"../bild.jpg", false},
        {"bilder/bild.jpg", false}, {"/etc/passwd", false}, {"bilder\\bild.jpg", false}, {"bild.jpg/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(banner::IsPlainFileName(c.name), c.plain);
    }
}

}  // namespace
