/*
 * Pins down the number-to-text and text-to-number rules that the calculator's fields depend on.
 * FixedPointText first cuts a double to 17 significant digits and then rounds half away from zero
 * at the requested decimal, keeping a minus sign even on a result of zero. Reading accepts comma
 * or point, skips leading white space and stops at the first character that cannot continue the
 * number. Text longer than the limits (63 characters for RoundTo, 127 for a field) turns into NaN
 * or empty text rather than an error.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/decimalseparator.h"
#include "calc/numbertext.h"
#include "separatorfixture.h"

namespace {

// The third member is the exact expected text, sign and trailing zeros included.
struct FormatCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FixedPointText, RoundsSeventeenDigitsThenHalfUpAtTheDecimals)
{
    // 100.005 is stored just below the half, but its 17 digits, 100.00500000000000, are exactly
    // the half and round up to 100.01; 0.285 stays 0.28 because its 17 digits,
    // 0.28499999999999998, already lie below it.
    const FormatCase cases[] = {
        {1152921504606846976.0, 0, "1152921504606847000"},  // 2^60
        {100.005, 2, "100.01"},
        {0.285, 2, "0.28"},
        {-0.001, 2, "-0.00"},
        {1234567890123456.25, 2, "1234567890123456.30"},
        {0.5, 0, "1"},
        {12.5, 0, "13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {1234.5, 2, "1234.50"},
        {0.0, 2, "0.00"},
        {0.0, 0, "0"},
        {9.995, 2, "9.99"},  // the double lies below the half even after 17 digits
        {99.5, 0, "100"},
        {0.000001, 2, "0.00"},
        {1e20, 0, "100000000000000000000"},
        {1e-20, 3, "0.000"},
        {123.456, 5, "123.45600"},
        {0.1, 20, "0.10000000000000001000"},  // 17 significant digits, zeros after
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // value_or gives a refused conversion a readable text, so the mismatch shows in the
        // failure message.
        EXPECT_EQ(calc::FixedPointText(c.value, c.decimals).value_or("<none>"), c.text);
    }
}

// Infinity, NaN and a negative count of decimals have no fixed-point text and give an empty
// optional.
TEST(FixedPointText, RefusesWhatHasNoDigits)
{
    EXPECT_FALSE(calc::FixedPointText(std::numeric_limits<double>::infinity(), 2));
    EXPECT_FALSE(calc::FixedPointText(-std::numeric_limits<double>::infinity(), 2));
    EXPECT_FALSE(calc::FixedPointText(std::numeric_limits<double>::quiet_NaN(), 2));
    EXPECT_FALSE(calc::FixedPointText(1.0, -1));
}

// The largest double has 309 integer digits; the point and two decimals make 312 characters, and
// only the first 17 digits are significant, the rest are zeros.
TEST(FixedPointText, LargestDoubleHasAllItsIntegerDigits)
{
    const auto text = calc::FixedPointText(std::numeric_limits<double>::max(), 2);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 309u + 3u);
    EXPECT_EQ(text->substr(0, 18), "179769313486231570");
}

struct ReadCase {
    const char* text;
    int decimals;
    double value;
};

TEST(GetEditNumber, ReadsCommaAndPointAsDecimalMarks)
{
    // Only the first decimal mark counts: "1.234,56" stops at the comma, reads 1.234 and rounds to
    // 1.23. d and D serve as exponent letters like e, while inf, nan and 0x10 read as 0.
    const ReadCase cases[] = {
        {"12,345", 2, 12.35},
        {"2,5", 0, 3},
        {"-2,5", 0, -3},
        {"1e3", 2, 1000},
        {"1d3", 2, 1000},
        {"1D+3", 2, 1000},
        {"  7", 0, 7},
        {"\t\n7", 0, 7},
        {"7 Monate", 0, 7},
        {"abc", 2, 0},
        {"", 2, 0},
        {"1.234,56", 2, 1.23},
        {",75", 2, 0.75},
        {"5.", 2, 5},
        {"-", 2, 0},
        {",", 2, 0},
        {"+4", 0, 4},
        {"1e", 0, 1},  // exponent letter without digits is not part of the number
        {"1e+", 0, 1},
        {"inf", 2, 0},
        {"nan", 2, 0},
        {"0x10", 0, 0},
        {"12,5", 0, 13},
        {"0,5", 0, 1},
        {"0,49", 0, 0},
        {"1e-400", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const platform::MemoryTextField field{c.text};
        EXPECT_EQ(calc::GetEditNumber(c.decimals, field), c.value);
    }
}

TEST(GetEditNumber, ReadsOnlyTheFirst127Characters)
{
    std::string text(126, '0');
    text += "12";  // the 2 is the 128th character and is cut off
    // The result 1 shows that over-long text is cut, not refused.
    EXPECT_EQ(calc::ReadEditText(0, text), 1);
}

TEST(GetEditNumber, HugeOrOverflowingTextIsNoNumber)
{
    // 100 nines give a fixed-point text of 100 digits, beyond 63, and become NaN; 60 nines still
    // fit and read back as 1e60, the nearest double to that 60-digit value.
    EXPECT_TRUE(std::isnan(calc::ReadEditText(2, "1e400")));
    EXPECT_TRUE(std::isnan(calc::ReadEditText(2, "1e99999999999999999999")));
    EXPECT_TRUE(std::isnan(calc::ReadEditText(0, std::string(100, '9'))));  // beyond the 63-character text
    EXPECT_EQ(calc::ReadEditText(0, std::string(60, '9')), 1e60);
}

TEST(RoundTo, TextLimitOfSixtyThreeCharacters)
{
    // 2e60 has 61 integer digits, plus ".00" makes 64 characters, one over the limit.
    EXPECT_EQ(calc::RoundTo(2e59, 2), 2e59);  // 60 digits + ".00" = 63 characters
    EXPECT_TRUE(std::isnan(calc::RoundTo(2e60, 2)));
    EXPECT_TRUE(std::isnan(calc::RoundTo(std::numeric_limits<double>::infinity(), 0)));
    // -0.004 rounds to a negative zero: equal to 0.0 but with its sign bit set.
    EXPECT_EQ(calc::RoundTo(-0.004, 2), 0.0);
    EXPECT_TRUE(std::signbit(calc::RoundTo(-0.004, 2)));
}

class FormatNumberTest : public WithDecimalSeparator {};

TEST_F(FormatNumberTest, UsesTheUsersSeparatorOnlyWhenLocalised)
{
    // Localised output uses the fixture's separator; unlocalised output uses the point whatever
    // the separator.
    EXPECT_EQ(calc::FormatNumber(1234.5, 2, true), "1234,50");
    EXPECT_EQ(calc::FormatNumber(11, 0, true), "11");
    EXPECT_EQ(calc::FormatNumber(-512.5, 2, true), "-512,50");
    EXPECT_EQ(calc::FormatNumber(-0.001, 2, true), "-0,00");
    EXPECT_EQ(calc::FormatNumber(1234.5, 2, false), "1234.50");

    calc::SetDecimalSeparator(".");
    EXPECT_EQ(calc::FormatNumber(1234.5, 2, true), "1234.50");
    // Input still takes the comma.
    EXPECT_EQ(calc::ReadEditText(2, "3,25"), 3.25);
}

TEST_F(FormatNumberTest, NotFiniteOrTooLongIsEmpty)
{
    EXPECT_EQ(calc::FormatNumber(std::numeric_limits<double>::infinity(), 2, true), "");
    EXPECT_EQ(calc::FormatNumber(std::numeric_limits<double>::quiet_NaN(), 2, true), "");
    // 2e123 has 124 integer digits, which with separator and two decimals make exactly 127
    // characters, the same count as the reading limit; 2e124 needs 128 and shows empty.
    EXPECT_EQ(calc::FormatNumber(2e123, 2, true).size(), 127u);  // 124 digits, comma, 2 decimals
    EXPECT_EQ(calc::FormatNumber(2e124, 2, true), "");
    EXPECT_EQ(calc::FormatNumber(std::numeric_limits<double>::max(), 0, true), "");
}

TEST_F(FormatNumberTest, SetEditNumberWritesTheField)
{
    platform::MemoryTextField field{"alt"};
    // SetEditNumber writes localised text with two decimals here and replaces whatever the field
    // held.
    calc::SetEditNumber(148.12, 2, field);
    EXPECT_EQ(field.GetWindowText(), "148,12");
}

// An empty separator clears the fixed one so the locale is consulted again; under the C locale,
// whose mark is a point, the comma still comes back.
TEST(DecimalSeparator, DefaultsToCommaWithoutLocale)
{
    calc::SetDecimalSeparator("");
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(calc::DecimalSeparator(), ",");
    ::unsetenv("LC_ALL");
}

}  // namespace
