/*
 * Checks the option-string helpers: whole-token and prefix lookup over a table of strings, the
 * number read after "index=", and bit inversion limited to a byte count.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "image/bitmapoptions.h"
#include "image/invertbytes.h"

namespace {

struct FindCase {
    const char* options;
    const char* name;
    int whole;   // position FindOption gives, -1 for none
    int prefix;  // position FindOptionPrefix gives, -1 for none
};

// Turns a found pointer into its offset within options, or -1 for null, so results compare with
// the table's ints.
int PositionIn(const char* options, const char* found)
{
    return found == nullptr ? -1 : static_cast<int>(found - options);
}

TEST(BitmapOptions, TokensAreMatchedWholeOrByTheirStart)
{
    // A match ignores case and may follow spaces, tabs or commas. A whole match must end at a
    // separator, so in "invb,inv" it is at 5 while the prefix match is at 0. The name must start a
    // token, so "xinv" matches neither way.
    const FindCase cases[] = {
        {"inv", "inv", 0, 0},
        {"INV", "inv", 0, 0},
        {"invb", "inv", -1, 0},
        {"inverse", "inv", -1, 0},
        {"invb,inv", "inv", 5, 0},
        {" \t,inv,", "inv", 3, 3},
        {"xinv", "inv", -1, -1},
        {"in", "inv", -1, -1},
        {"", "inv", -1, -1},
        {"a index=3 b", "index=", -1, 2},
        {"Index=7", "index=", -1, 0},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " / " + c.name);
        EXPECT_EQ(PositionIn(c.options, image::FindOption(c.options, c.name)), c.whole);
        EXPECT_EQ(PositionIn(c.options, image::FindOptionPrefix(c.options, c.name)), c.prefix);
    }
    EXPECT_EQ(image::FindOption(nullptr, "inv"), nullptr);
    EXPECT_EQ(image::FindOptionPrefix(nullptr, "index="), nullptr);
}

TEST(BitmapOptions, IndexIsTheNumberAfterTheSign)
{
    // Digits after the sign are read up to the first non-digit, so "index=4x" gives 4. A leading
    // letter or minus gives 0, anything past 2147483647 clamps to it, and leading zeros are
    // skipped.
    const struct {
        const char* options;
        std::int32_t index;
    } cases[] = {
        {nullptr, 0},       {"", 0},           {"index=", 0},         {"index=12", 12},
        {"inv,index=3", 3}, {"index=4x", 4},   {"index=x4", 0},       {"index=-2", 0},
        {"index=2147483647", 2147483647},      {"index=2147483648", 2147483647},
        {"index=00000000000000000000000000009", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options != nullptr ? c.options : "(null)");
        EXPECT_EQ(image::OptionIndex(c.options), c.index);
    }
}

TEST(BitmapOptions, InvertBytesFlipsEveryBit)
{
    unsigned char bytes[] = {0x00, 0xFF, 0xA5, 0x0F, 0x77};
    // Only the first 4 of the 5 bytes are inverted; 0xA5 becomes 0x5A.
    image::InvertBytes(bytes, 4);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0x00);
    EXPECT_EQ(bytes[2], 0x5A);
    EXPECT_EQ(bytes[3], 0xF0);
    EXPECT_EQ(bytes[4], 0x77) << "only count bytes";
}

}  // namespace
