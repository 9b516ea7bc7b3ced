/*
 * Checks the conversion between the program's byte strings and QString. DecodeWindowText reads
 * valid UTF-8 as UTF-8 and any other text wholly as Windows-1252, while EncodeWindowText writes
 * UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windowtext.h"

namespace {

struct DecodeCase {
    std::string bytes;
    QString text;
};

TEST(WindowText, ValidUtf8IsUtf8AndAnythingElseWindows1252)
{
    // The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which Windows-1252 leaves undefined, become the
    // code points of the same numbers. A leading UTF-8 byte order mark is kept as U+FEFF.
    const std::vector<DecodeCase> cases = {
        {"Betrag in \xe2\x82\xac:", QStringLiteral(u"Betrag in €:")},
        {"Gew\xc3\xa4hr", QStringLiteral(u"Gewähr")},
        {"Gew\xe4hr", QStringLiteral(u"Gewähr")},
        {"\x80\x8a\x9f", QStringLiteral(u"€ŠŸ")},
        {"\x81\x8d\x8f\x90\x9d", QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d")},
        // One invalid sequence makes the whole text Windows-1252.
        {"\xc3\xa4\xe4", QStringLiteral(u"Ã¤ä")},
        {"\xef\xbb\xbfx", QString(QChar(0xFEFF)) + QLatin1Char('x')},  // the mark stays
        {"", QString()},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(platform::DecodeWindowText(c.bytes), c.text);
    }
}

TEST(WindowText, EncodesAsUtf8)
{
    EXPECT_EQ(platform::EncodeWindowText(QStringLiteral(u"6,5 €")), "6,5 \xe2\x82\xac");
}

}  // namespace
