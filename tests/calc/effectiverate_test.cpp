#include <string>

#include <gtest/gtest.h>

#include "calc/effectiverate.h"
#include "calc/instalment.h"
#include "calc/legalrate.h"
#include "separatorfixture.h"

namespace {

struct Offer {
    const char* betrag;
    const char* laufzeit;
    const char* zinssatz;
    double ersteRate;
    double folgerate;
    const char* legalRate;
};

class LegalRate : public WithDecimalSeparator {};

// Worked out once, independently of this code, by a Python script: the
// window's instalments recomputed in Python floats, then the rate by 230
// bisection steps on A = sum P_k (1 + X)^(-k/12) over the cash flows month by
// month in 60-digit arithmetic (mpmath), rounded half up with Decimal. The
// exact roots are given in the comments where they lie close to a half.
constexpr Offer kOffers[] = {
    {"2500", "36", "7,9", 82.50, 86.00, "15,34"},
    {"10000", "48", "5,9", 257.50, 257.50, "11,35"},
    {"10000", "12", "5", 875.00, 875.00, "9,49"},
    {"1000", "7", "6,5", 148.12, 148.30, "11,87"},
    {"12345,67", "48", "8,25", 341.04, 342.10, "15,80"},
    {"150", "1", "1", 150.13, 150.20, "1,04"},
    {"5000", "0,5", "5", 5020.83, 5020.90, "5,12"},
    {"1000", "1", "12", 1010.00, 1010.00, "12,68"},
    {"1000", "2", "12", 510.00, 510.00, "17,19"},
    {"500", "3", "0,01", 166.61, 166.70, "0,01"},
    {"20000", "60", "3,5", 389.70, 391.70, "6,74"},
    {"20000", "120", "4,99", 241.90, 249.90, "9,02"},
    {"150000", "360", "2,75", 730.50, 760.50, "4,60"},
    {"75000", "999", "1,5", 94.05, 168.90, "2,33"},
    {"3000", "999", "9,99", 6.03, 28.00, "11,70"},
    {"1000", "24", "99,99", 124.80, 125.00, "273,25"},
    {"100", "12", "500", 50.00, 50.00, "12467,65"},
    {"5000", "10", "-3", 487.50, 487.50, "-5,36"},
    {"7,77", "5", "15", 1.46, 1.70, "27,32"},
    {"1000000", "84", "6,25", 17112.70, 17113.10, "11,55"},
    {"250", "6", "19,9", 45.37, 45.90, "38,88"},
    // The follow-up instalments rounded up to ten cents and the smaller first
    // one repay exactly the amount: exactly 0, not a tiny negative.
    {"8000", "24", "0", 331.80, 333.40, "0,00"},
    {"1200", "12", "0", 100.00, 100.00, "0,00"},
    // Roots within 1e-4 percentage points of a half, picked from 40,000
    // random offers: rounding an iterate instead of the root would flip these.
    {"25243,00", "40", "2,59", 683.91, 685.60, "5,03"},        // 5.034999997649...
    {"37955,09", "111", "23,08", 1065.41, 1072.00, "37,23"},   // 37.234999996605...
    {"14406,00", "34", "24,76", 719.29, 721.00, "49,31"},      // 49.314999931689...
    {"19283,00", "23", "21,09", 1177.07, 1177.30, "43,21"},    // 43.205000360691...
    {"49766,00", "1", "4,02", 49932.72, 49932.80, "4,09"},     // 4.094999430209...
    {"23447,00", "77", "3,94", 380.79, 381.50, "7,48"},        // 7.475000596415...
    {"45080,82", "60", "12,32", 1212.81, 1214.20, "22,89"},    // 22.885000634468...
    {"31337,00", "7", "19,59", 4988.24, 4988.30, "38,97"},     // 38.974999341155...
    {"3346,00", "6", "23,97", 624.02, 624.60, "48,20"},        // 48.204999195693...
    {"48785,00", "12", "20,02", 4878.36, 4879.40, "41,35"},    // 41.345000862582...
    {"15656,77", "83", "4,34", 242.07, 245.30, "8,16"},        // 8.164999131027...
};

TEST_F(LegalRate, IndependentlyComputedOffers)
{
    for (const Offer& offer : kOffers) {
        SCOPED_TRACE(std::string(offer.betrag) + " / " + offer.laufzeit + " / " + offer.zinssatz);
        const auto values = calc::ReadInstalments(offer.betrag, offer.laufzeit, offer.zinssatz);
        ASSERT_TRUE(values);
        EXPECT_DOUBLE_EQ(values->ersteRate, offer.ersteRate);
        EXPECT_DOUBLE_EQ(values->folgerate, offer.folgerate);
        const calc::EffectiveRate rate = calc::LegalEffectiveRate(*values);
        ASSERT_TRUE(rate.Exists());
        EXPECT_EQ(calc::FormatRate(rate, true), offer.legalRate);
    }
}

TEST_F(LegalRate, NoRateWhereNoneExists)
{
    struct Case {
        const char* betrag;
        const char* laufzeit;
        const char* zinssatz;
        calc::RateProblem problem;
    };
    const Case cases[] = {
        {"0", "12", "5", calc::RateProblem::kNoAmount},
        {"", "12", "5", calc::RateProblem::kNoAmount},
        {"-5000", "10", "3", calc::RateProblem::kNoAmount},
        {"1.000", "12", "5", calc::RateProblem::kNegativeInstalment},  // first instalment -0,05
        {"0,01", "1", "-1200", calc::RateProblem::kNothingRepaid},
        {"1e30", "12", "5", calc::RateProblem::kOutOfRange},
        {"1e70", "12", "5", calc::RateProblem::kOutOfRange},  // beyond what the window reads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.betrag) + " / " + c.laufzeit + " / " + c.zinssatz);
        const auto values = calc::ReadInstalments(c.betrag, c.laufzeit, c.zinssatz);
        ASSERT_TRUE(values);
        const calc::EffectiveRate rate = calc::LegalEffectiveRate(*values);
        EXPECT_EQ(rate.problem, c.problem);
        EXPECT_EQ(calc::FormatRate(rate, true), "");
        EXPECT_STRNE(calc::RateProblemText(rate.problem), "");
    }
}

TEST_F(LegalRate, SchedulesAtTheEdges)
{
    // A single instalment: (P / A)^12 - 1 exactly; 1 cent more than 1000 € is 0.0012 %.
    EXPECT_EQ(calc::FormatRate(calc::SolveEffectiveRate({1000.0, 1.0, 1000.01, 0.0, 0.0}), true), "0,01");
    // A zero first instalment is allowed, a zero middle too.
    EXPECT_EQ(calc::FormatRate(calc::SolveEffectiveRate({100.0, 2.0, 0.0, 0.0, 100.0}), true), "0,00");
    EXPECT_TRUE(calc::SolveEffectiveRate({100.0, 3.0, 0.0, 0.0, 200.0}).Exists());
    // One cent less than the amount over 999 months: a tiny negative rate rounds to 0,00, never -0,00.
    EXPECT_EQ(calc::FormatRate(calc::SolveEffectiveRate({999.0, 999.0, 0.99, 1.0, 1.0}), true), "0,00");
    // Almost nothing repaid: the rate tends to -100 %.
    EXPECT_EQ(calc::FormatRate(calc::SolveEffectiveRate({1000000.0, 1.0, 0.01, 0.0, 0.0}), true), "-100,00");
    // A negative last instalment alone has no rate.
    EXPECT_EQ(calc::SolveEffectiveRate({100.0, 2.0, 150.0, 0.0, -1.0}).problem,
              calc::RateProblem::kNegativeInstalment);
}

TEST_F(LegalRate, MonthlyRateIsTheUnroundedRoot)
{
    const auto values = calc::ReadInstalments("2500", "36", "7,9");
    const calc::EffectiveRate rate = calc::LegalEffectiveRate(*values);
    // (1 + 0.1534324532818109...)^(1/12) - 1, from the same reference script.
    EXPECT_NEAR(static_cast<double>(rate.monthlyRate), 0.0119662157, 1e-10);
}

TEST_F(LegalRate, TextIsLocaleFree)
{
    calc::SetDecimalSeparator(".");
    const auto values = calc::ReadInstalments("2500", "36", "7,9");
    EXPECT_EQ(calc::FormatRate(calc::LegalEffectiveRate(*values), true), "15.34");
    calc::SetDecimalSeparator(",");
    EXPECT_EQ(calc::FormatRate(calc::LegalEffectiveRate(*values), false), "15.34");
}

}  // namespace
