/*
 * Checks the repayment plan built at the legal effective rate, where a month's interest is the
 * remaining balance times the monthly rate and the rest of the instalment repays principal, all in
 * whole cents. PlanFor reads the inputs as the window does and builds the plan from them. The
 * tests check the bookkeeping over every row, single rows against worked cents, the cases without
 * a table, the CSV bytes and the comparison with an annuity loan at the nominal rate.
 */
#include <string>

#include <gtest/gtest.h>

#include "calc/annuity.h"
#include "calc/instalment.h"
#include "calc/plancsv.h"
#include "calc/repaymentplan.h"
#include "separatorfixture.h"

namespace {

class RepaymentPlan : public WithDecimalSeparator {};

// A non-fatal check, since a fatal gtest assertion only compiles in functions returning void.
calc::RepaymentPlan PlanFor(const char* betrag, const char* laufzeit, const char* zinssatz)
{
    const auto values = calc::ReadInstalments(betrag, laufzeit, zinssatz);
    EXPECT_TRUE(values);
    return calc::BuildRepaymentPlan(*values);
}

TEST_F(RepaymentPlan, AddsUpAndClosesAtZero)
{
    const char* const offers[][3] = {
        {"2500", "36", "7,9"},     {"10000", "48", "5,9"},  {"1000", "7", "6,5"},    {"150", "1", "1"},
        {"75000", "999", "1,5"},   {"3000", "999", "9,99"}, {"8000", "24", "0"},      {"5000", "10", "-3"},
        {"100", "12", "500"},      {"7,77", "5", "15"},     {"1000000", "84", "6,25"}, {"999,99", "1", "0"},
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(std::string(offer[0]) + " / " + offer[1] + " / " + offer[2]);
        const auto values = calc::ReadInstalments(offer[0], offer[1], offer[2]);
        const calc::RepaymentPlan plan = calc::BuildRepaymentPlan(*values);
        ASSERT_TRUE(plan.HasTable());
        ASSERT_EQ(plan.rows.size(), static_cast<std::size_t>(values->laufzeit));
        // The amount is rounded half up to cents, the unit of every row, so the repaid principal
        // must add up to it exactly.
        const auto amount = static_cast<std::int64_t>(values->betrag * 100.0 + 0.5);
        std::int64_t balance = amount, instalments = 0, interest = 0, principal = 0;
        // Each row must split its instalment exactly into interest and principal, and its balance
        // must equal the amount minus all principal so far; one stray cent anywhere breaks the
        // final zero.
        for (const calc::PlanRow& row : plan.rows) {
            EXPECT_EQ(row.instalment, row.interest + row.principal);
            balance -= row.principal;
            EXPECT_EQ(row.balance, balance);
            instalments += row.instalment;
            interest += row.interest;
            principal += row.principal;
        }
        EXPECT_EQ(plan.rows.back().balance, 0);
        EXPECT_EQ(plan.rows.front().instalment, static_cast<std::int64_t>(values->ersteRate * 100.0 + 0.5));
        EXPECT_EQ(principal, amount);
        // Because all principal is repaid, the interest must be the total paid minus the amount.
        EXPECT_EQ(interest, instalments - amount);
        EXPECT_EQ(plan.sumInstalments, instalments);
        EXPECT_EQ(plan.sumInterest, interest);
        EXPECT_EQ(plan.sumPrincipal, principal);
    }
}

TEST_F(RepaymentPlan, InterestIsTheBalanceAtTheMonthlyLegalRate)
{
    // 2500 € at 15,343245...% a year is 1,19662157 % a month: 29,92 € on the
    // full amount, then on 2500 - (82,50 - 29,92) = 2447,42 €.
    const calc::RepaymentPlan plan = PlanFor("2500", "36", "7,9");
    ASSERT_TRUE(plan.HasTable());
    EXPECT_EQ(plan.rows[0].instalment, 8250);
    EXPECT_EQ(plan.rows[0].interest, 2992);
    EXPECT_EQ(plan.rows[0].balance, 244742);
    // Month two: 2447,42 × 0,0119662157 = 29,286…, which rounds to 29,29 €.
    EXPECT_EQ(plan.rows[1].interest, 2929);
    EXPECT_EQ(plan.sumInstalments, 309250);
    // 3092,50 paid minus the 2500 borrowed leaves 592,50 interest, the same as the window's
    // interest figure for this offer.
    EXPECT_EQ(plan.sumInterest, 59250);
}

TEST_F(RepaymentPlan, NoTableWithoutARate)
{
    // Amounts 0, -5000 and "1.000", which reads as 1 with a negative first instalment, have no
    // legal rate, so no rows, only a problem text.
    for (const char* betrag : {"0", "-5000", "1.000"}) {
        SCOPED_TRACE(betrag);
        const calc::RepaymentPlan plan = PlanFor(betrag, "12", "5");
        EXPECT_FALSE(plan.HasTable());
        EXPECT_TRUE(plan.rows.empty());
        EXPECT_STRNE(plan.problem, "");
    }
    // 10000 months does have a rate yet gives no table.
    const calc::RepaymentPlan tooLong = PlanFor("1000000", "10000", "5");
    EXPECT_TRUE(tooLong.rate.Exists());
    EXPECT_FALSE(tooLong.HasTable());
}

TEST_F(RepaymentPlan, CsvBytes)
{
    // 1010 € over two months at a legal 17,186...% a year, 1,3304... % a month.
    const calc::RepaymentPlan plan = PlanFor("1000", "2", "12");
    // Three leading mark bytes, fields separated by semicolons and every line ended by CR LF;
    // month one is 1000 × 1,3304 % = 13,30 interest, 496,70 repaid, and month two's 6,70 is 503,30
    // × 1,3304 %.
    const std::string expected = "\xEF\xBB\xBF"
                                 "Nr;Rate;Zinsanteil;Tilgung;Restschuld\r\n"
                                 "1;510,00;13,30;496,70;503,30\r\n"
                                 "2;510,00;6,70;503,30;0,00\r\n";
    EXPECT_EQ(calc::RepaymentPlanCsv(plan), expected);
    calc::SetDecimalSeparator(".");
    EXPECT_EQ(calc::RepaymentPlanCsv(plan), expected) << "the CSV keeps the decimal comma";
}

TEST_F(RepaymentPlan, CsvWithoutATableIsTheHeaderAlone)
{
    // Without rows the export is still mark and header, nothing more.
    EXPECT_EQ(calc::RepaymentPlanCsv(PlanFor("0", "12", "5")), "\xEF\xBB\xBFNr;Rate;Zinsanteil;Tilgung;Restschuld\r\n");
}

TEST_F(RepaymentPlan, AnnuityComparison)
{
    // Worked out once by a Python script with Decimal cents, each month's
    // interest rounded half up, the rate by bisection in mpmath as above.
    struct Case {
        double betrag, laufzeit, zinssatz;
        std::int64_t instalment, last, interest;
        const char* rate;
    };
    // With one month at 12 % the single instalment is 1000 × 1,01 = 1010,00 € and the rate 1,01^12
    // − 1 = 12,68 %; the last instalment differs from the regular one by the cents that rounding
    // leaves over.
    const Case cases[] = {
        {2500, 36, 7.9, 7823, 7807, 31612, "8,19"},
        {10000, 48, 5.9, 23439, 23453, 125086, "6,06"},
        {1000, 1, 12, 101000, 101000, 1000, "12,68"},
        {1200, 12, 0, 10000, 10000, 0, "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.betrag) + " / " + std::to_string(c.laufzeit));
        const calc::AnnuityComparison annuity = calc::CompareWithAnnuity(c.betrag, c.laufzeit, c.zinssatz);
        ASSERT_TRUE(annuity.Exists());
        EXPECT_EQ(annuity.instalment, c.instalment);
        EXPECT_EQ(annuity.lastInstalment, c.last);
        EXPECT_EQ(annuity.totalInterest, c.interest);
        EXPECT_EQ(calc::FormatRate(annuity.rate, true), c.rate);
    }
    // No amount, a rate of -1200 % (a monthly factor of 1 − 1 = 0) and 10000 months all give no
    // comparison.
    EXPECT_FALSE(calc::CompareWithAnnuity(0, 12, 5).Exists());
    EXPECT_FALSE(calc::CompareWithAnnuity(1000, 12, -1200).Exists());
    EXPECT_FALSE(calc::CompareWithAnnuity(1000, 10000, 5).Exists());
}

}  // namespace
