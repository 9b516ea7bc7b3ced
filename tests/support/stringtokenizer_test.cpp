/*
 * Pins down how c_StringTokenizer splits a caller's string at one separator byte into m_aTokens.
 * It also shows how the trim and collapse flags change both the tokens and the caller's string,
 * which the constructor takes by reference. Each table row gives the expected tokens and the
 * source afterwards. Further tests show a stored token being trimmed in place by a second
 * tokenizer, and embedded NUL and high bytes passing through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/stringtokenizer.h"

namespace {

using Tokens = std::vector<std::string>;

struct TokenCase {
    std::string source;
    bool trim;
    bool collapse;
    Tokens tokens;
    std::string sourceAfter;  // the caller's string once the tokenizer is built
};

TEST(StringTokenizer, CutsAtTheSeparator)
{
    const std::vector<TokenCase> cases = {
        {"", false, false, {}, ""},
        {"", true, false, {}, ""},
        {" \t\r\n\v\f", true, false, {}, ""},
        {" \t", false, false, {" \t"}, " \t"},
        {"abc", false, false, {"abc"}, "abc"},
        {"a;;b", false, false, {"a", "", "b"}, "a;;b"},
        {"a;", false, false, {"a", ""}, "a;"},
        {";", false, false, {"", ""}, ";"},
        {";", true, false, {"", ""}, ";"},
        // The source loses every kind of white space at its ends, tokens only spaces.
        {"  a ; b\t", true, false, {"a", "b"}, "a ; b"},
        {"a;\tb", true, false, {"a", "\tb"}, "a;\tb"},
        {"a\t; b", true, false, {"a\t", "b"}, "a\t; b"},
        {"a; ", true, false, {"a", ""}, "a;"},
        {"a; ;b", true, false, {"a", "", "b"}, "a; ;b"},
        {" a ", false, false, {" a "}, " a "},
        {"a;  ", false, false, {"a", "  "}, "a;  "},
        {"\n a  b \n", true, false, {"a  b"}, "a  b"},
        // Collapsing drops leading separators and leaves one of each run, also at the end.
        {";;a;;b;;", false, true, {"a", "b", ""}, ";;a;;b;;"},
        {"a;b;c", false, true, {"a", "b", "c"}, "a;b;c"},
        {";", false, true, {}, ";"},
        {" ;; a ;; ", true, true, {"a", ""}, ";; a ;;"},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE("'" + c.source + "' trim " + std::to_string(c.trim) + " collapse " + std::to_string(c.collapse));
        // A copy is handed over because trimming rewrites the string the tokenizer is given.
        std::string source = c.source;
        const support::c_StringTokenizer tokenizer(source, ';', c.trim, c.collapse);
        // An empty source, even after trimming, gives no tokens, while a lone separator gives two
        // empty ones unless collapse is set.
        EXPECT_EQ(tokenizer.m_aTokens, c.tokens);
        EXPECT_EQ(source, c.sourceAfter);
    }
}

// The banner list splits lines first and then each stored line in place.
TEST(StringTokenizer, AStoredTokenCanBeTrimmedInPlaceByAFurtherTokenizer)
{
    std::string text = "  1;bild.jpg;x \t\n\n\t2;b;y  ";
    // Left non-const because the two later tokenizers trim its stored tokens through their
    // references.
    support::c_StringTokenizer lines(text, '\n', true, false);
    // Line tokens keep their tabs, since per-token trimming removes only spaces.
    ASSERT_EQ(lines.m_aTokens, (Tokens{"1;bild.jpg;x \t", "", "\t2;b;y"}));

    const support::c_StringTokenizer first(lines.m_aTokens[0], ';', true, false);
    EXPECT_EQ(first.m_aTokens, (Tokens{"1", "bild.jpg", "x"}));
    const support::c_StringTokenizer third(lines.m_aTokens[2], ';', true, false);
    EXPECT_EQ(third.m_aTokens, (Tokens{"2", "b", "y"}));
    EXPECT_EQ(lines.m_aTokens, (Tokens{"1;bild.jpg;x", "", "2;b;y"}));
}

TEST(StringTokenizer, KeepsEveryByteOtherThanTheSeparator)
{
    // The explicit length keeps the embedded NUL, where the literal alone would end the string.
    std::string source("a\0b;\xE4\xFC;\x7F", 8);
    const support::c_StringTokenizer tokenizer(source, ';', true, false);
    EXPECT_EQ(tokenizer.m_aTokens, (Tokens{std::string("a\0b", 3), "\xE4\xFC", "\x7F"}));
}

}  // namespace
