/*
 * Checks the seven result texts that the instalment calculation derives from typed amount,
 * duration and rate strings against worked examples, and pins down refused durations and results
 * that cannot be shown as numbers. The string overload returns an optional set of texts; the field
 * overload reads three text fields and writes seven. The fixture fixes the comma as separator, so
 * every expected text uses it.
 */
#include <string>

#include <gtest/gtest.h>

#include "calc/instalment.h"
#include "separatorfixture.h"

namespace {

struct WorkedExample {
    const char* betrag;
    const char* laufzeit;
    const char* zinssatz;
    calc::InstalmentFigures expected;
};

// Compares field by field so a failure names the window field, given by the streamed number, in
// the order the examples list them.
void ExpectFigures(const calc::InstalmentFigures& got, const calc::InstalmentFigures& want)
{
    EXPECT_EQ(got.ersteRate, want.ersteRate) << "1004";
    EXPECT_EQ(got.anzahlFolgeraten, want.anzahlFolgeraten) << "1009";
    EXPECT_EQ(got.folgerate, want.folgerate) << "1010";
    EXPECT_EQ(got.gesamt, want.gesamt) << "1011";
    EXPECT_EQ(got.effZins, want.effZins) << "1012";
    EXPECT_EQ(got.zinsen, want.zinsen) << "1013";
    EXPECT_EQ(got.prozent, want.prozent) << "1014";
}

class Instalments : public WithDecimalSeparator {};

TEST_F(Instalments, WorkedExamples)
{
    // Fields in window order: 1004, 1009, 1010, 1011, 1012, 1013, 1014.
    const WorkedExample examples[] = {
        {"10000", "12", "5", {"875,00", "11", "875,00", "10500,00", "9,23", "500,00", "5,00"}},
        {"1000", "7", "6,5", {"148,12", "6", "148,30", "1037,92", "11,05", "37,92", "3,79"}},
        {"2500", "36", "7,9", {"82,50", "35", "86,00", "3092,50", "12,19", "592,50", "23,70"}},
        {"12345,67", "48", "8,25", {"341,04", "47", "342,10", "16419,74", "15,97", "4074,07", "33,00"}},
        {"999,99", "1", "0", {"999,99", "0", "1000,00", "999,99", "0,00", "0,00", "0,00"}},
        {"8000", "24", "0", {"331,80", "23", "333,40", "8000,00", "-0,44", "0,00", "0,00"}},
        {"-5000", "10", "3", {"-512,50", "9", "-512,50", "-5125,00", "5,45", "-125,00", "2,50"}},
        {"150", "1", "1", {"150,13", "0", "150,20", "150,13", "1,04", "0,13", "0,08"}},
        {"1.000", "12", "5", {"-0,05", "11", "0,10", "1,05", "-295,38", "0,05", "5,00"}},
        {"5000", "0,5", "5", {"5020,83", "0", "5020,90", "5020,83", "5,00", "20,83", "0,42"}},
    };
    // "1.000" reads as 1, not a thousand, because the point is a decimal mark: 1 × 1,05 = 1,05 in
    // total, and the first instalment comes out at -0,05.
    for (const auto& e : examples) {
        SCOPED_TRACE(std::string(e.betrag) + " / " + e.laufzeit + " / " + e.zinssatz);
        const auto figures = calc::CalculateInstalments(e.betrag, e.laufzeit, e.zinssatz);
        ASSERT_TRUE(figures);
        ExpectFigures(*figures, e.expected);
    }
}

// Durations are rounded to whole months before the check, so 0,49 becomes 0 and is refused while
// 12,5 becomes 13 months: one first instalment and 12 follow-ups. Text without digits, nan and
// 1e400, which reads as no number, are refused too.
TEST_F(Instalments, DurationBelowOneMonthIsRefused)
{
    for (const char* laufzeit : {"", "abc", "0", "0,4", "0,49", "-1", "-", "1e400", "nan"}) {
        SCOPED_TRACE(laufzeit);
        EXPECT_FALSE(calc::CalculateInstalments("1000", laufzeit, "5"));
    }
    EXPECT_EQ(calc::CalculateInstalments("1000", "12,5", "5")->anzahlFolgeraten, "12");
}

// The refusal must happen before anything is written, so all seven fields keep "alt".
TEST_F(Instalments, RefusedDurationLeavesTheResultFieldsAlone)
{
    // Each MemoryTextField holds a text in memory that SetWindowText replaces and GetWindowText
    // returns.
    const platform::MemoryTextField betrag{"1000"}, laufzeit{"0"}, zins{"5"};
    platform::MemoryTextField f[7];
    for (auto& field : f)
        field.SetWindowText("alt");
    calc::InstalmentOutputs out{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
    EXPECT_FALSE(calc::CalculateInstalments({betrag, laufzeit, zins}, out));
    for (const auto& field : f)
        EXPECT_EQ(field.GetWindowText(), "alt");
}

TEST_F(Instalments, ResultsThatAreNoNumberShowEmpty)
{
    // Amount 0 divides by zero in the effective rate; everything else is 0.
    auto zero = calc::CalculateInstalments("", "12", "5");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->effZins, "");
    EXPECT_EQ(zero->gesamt, "0,00");

    // Inputs whose texts would exceed the rounding limit read as no number.
    auto huge = calc::CalculateInstalments("1e300", "1e10", "1e300");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->zinsen, "");
    EXPECT_EQ(huge->gesamt, "");
    // 120 nines already read as no number, so the first instalment is empty while the call itself
    // still succeeds.
    auto tooLong = calc::CalculateInstalments(std::string(120, '9'), "12", "5");
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->ersteRate, "");
}

}  // namespace
