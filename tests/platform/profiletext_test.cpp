/*
 * Checks the text layer beneath the profile file. FindProfileValue looks up one value in INI text,
 * and SetProfileValues returns new text with a section's entries set. On reading, names ignore
 * case and surrounding blanks, only the first matching section and key count, one pair of matching
 * quotes is removed, and a value ends at a NUL or at the line end. Writing changes only the lines
 * it must and keeps line endings, comments and other sections. The last test requires every
 * written value to read back unchanged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/profiletext.h"

namespace {

using namespace std::string_literals;
using platform::FindProfileValue;
using platform::ProfileEntry;
using platform::SetProfileValues;

struct ReadCase {
    const char* name;
    std::string text;
    std::optional<std::string> expected;  // value of MAIN/BETRAG
};

TEST(ProfileText, ReadsWhatTheWindowsRulesRead)
{
    // Each case is looked up as MAIN/BETRAG, and std::nullopt marks a key that is not found,
    // unlike the empty string of "empty value". In "only the first section counts", the key exists
    // only in a second [MAIN] and is still not found.
    const std::vector<ReadCase> cases = {
        {"plain", "[MAIN]\nBETRAG=1000\n", "1000"},
        {"names ignore case", "[main]\nbetrag=6,5", "6,5"},
        {"header and key with blanks", "  [ Main ]  \n\t BeTrAg \t=  12,5  \n", "12,5"},
        {"CR LF lines", "[MAIN]\r\nBETRAG=7\r\n", "7"},
        {"first key wins", "[MAIN]\nBETRAG=1\nBETRAG=2\n", "1"},
        {"only the first section counts", "[MAIN]\nLAUFZEIT=1\n[MAIN]\nBETRAG=2\n", std::nullopt},
        {"other sections are skipped", "[ANDERE]\nBETRAG=1\n[MAIN]\nBETRAG=2\n", "2"},
        {"lines before any section are no entries", "BETRAG=1\n[MAIN]\n", std::nullopt},
        {"a line without '=' is no entry", "[MAIN]\nBETRAG\n", std::nullopt},
        {"double quotes removed", "[MAIN]\nBETRAG=\" 6,5 \"\n", " 6,5 "},
        {"single quotes removed", "[MAIN]\nBETRAG='abc'\n", "abc"},
        {"unmatched quotes kept", "[MAIN]\nBETRAG=\"abc'\n", "\"abc'"},
        {"a lone quote kept", "[MAIN]\nBETRAG=\"\n", "\""},
        {"empty quotes give empty", "[MAIN]\nBETRAG=\"\"\n", ""},
        {"empty value", "[MAIN]\nBETRAG=\n", ""},
        {"value up to NUL", "[MAIN]\nBETRAG=12\0""34\n"s, "12"},
        {"binary bytes around", "\xff\xfe\x00\x01[\x80]\n[MAIN]\nBETRAG=\xe4\xff\n\x00\x00"s, "\xe4\xff"},
        {"header without ']' is no header", "[MAIN\nBETRAG=1\n", std::nullopt},
        {"missing section", "[ANDERE]\nBETRAG=1\n", std::nullopt},
        {"empty text", "", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindProfileValue(c.text, "MAIN", "BETRAG"), c.expected);
    }
}

TEST(ProfileText, LongValuesAreReadWhole)
{
    const std::string value(100000, '7');
    // All 100000 characters are read, so values have no length cap.
    EXPECT_EQ(FindProfileValue("[MAIN]\nBETRAG=" + value + "\n", "MAIN", "BETRAG"), value);
}

struct WriteCase {
    const char* name;
    std::string before;
    std::vector<ProfileEntry> entries;
    std::string after;
};

TEST(ProfileText, WritesKeepEveryOtherLine)
{
    // A new key goes before the blank lines that end its section. A missing section is appended
    // after a blank line, with a newline added first where the text lacks one. A rewritten key
    // keeps its own spelling but loses the blanks around it. Line breaks in a value become blanks,
    // and the value, now ending with a blank, is quoted.
    const std::vector<WriteCase> cases = {
        {"new file", "", {{"LAUFZEIT", "12"}, {"BETRAG", "1000"}}, "[MAIN]\nLAUFZEIT=12\nBETRAG=1000\n"},
        {"CR LF file with comments and other sections",
         "; Kommentar\r\n[Andere]\r\nA=1\r\n\r\n[MAIN]\r\nBETRAG=1\r\n",
         {{"BETRAG", "2"}, {"LAUFZEIT", "3"}},
         "; Kommentar\r\n[Andere]\r\nA=1\r\n\r\n[MAIN]\r\nBETRAG=2\r\nLAUFZEIT=3\r\n"},
        {"new key before the blank lines that end a section", "[MAIN]\nA=1\n\n[X]\nB=2\n", {{"C", "3"}},
         "[MAIN]\nA=1\nC=3\n\n[X]\nB=2\n"},
        {"new section after a blank line", "[X]\nB=2", {{"C", "3"}}, "[X]\nB=2\n\n[MAIN]\nC=3\n"},
        {"key rewritten in place with its spelling", "[main]\n  betrag = 1  \nx=y\n", {{"BETRAG", "2"}},
         "[main]\nbetrag=2\nx=y\n"},
        {"only the first section and key change", "[MAIN]\nA=1\nA=1\n[MAIN]\nA=1\n", {{"A", "2"}},
         "[MAIN]\nA=2\nA=1\n[MAIN]\nA=1\n"},
        {"line breaks in a value become blanks", "", {{"A", "x\ny\r"}}, "[MAIN]\nA=\"x y \"\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SetProfileValues(c.before, "MAIN", c.entries), c.after);
    }
}

TEST(ProfileText, WrittenValuesReadBackAsTheyWere)
{
    // Each literal is copied into a std::string. The set includes leading and trailing blanks,
    // quotes, an '=' and a header-like value, all of which must be stored so that the reader's
    // quote and blank rules give them back.
    for (const std::string value : {"6,5", "", " 5", "5 ", "\"5\"", "'a'", "\"", "a = b", "\xe4\xff", "[MAIN]"}) {
        SCOPED_TRACE(value);
        const std::string text = SetProfileValues("[MAIN]\nBETRAG=alt\n", "MAIN", std::vector<ProfileEntry>{{"BETRAG", value}});
        EXPECT_EQ(FindProfileValue(text, "MAIN", "BETRAG"), value);
    }
}

}  // namespace
