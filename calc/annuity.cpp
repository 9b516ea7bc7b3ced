/*
 * Builds the ordinary-annuity comparison. Inputs are checked in turn, the closed-form instalment
 * is rounded to cents, and the balance is run month by month in whole cents. The resulting
 * schedule goes to SolveEffectiveRate.
 */
#include "calc/annuity.h"

#include <cmath>
#include <optional>

#include "calc/cents.h"
#include "calc/planlimits.h"

namespace calc {
namespace {

constexpr double kPerMonthFraction = 1.0 / 1200.0;
constexpr const char* kNoAmountText = "Ohne einen Betrag über 0 gibt es keinen Annuitätenkredit.";
constexpr const char* kTooLongText = "Der Vergleich wird für höchstens 9999 Monate gerechnet.";
constexpr const char* kTooLargeText = "Die Beträge sind für den Vergleich zu groß.";
constexpr const char* kRateTooLowText = "Bei einem Zinssatz von -1200 % oder weniger gibt es keinen Annuitätenkredit.";

AnnuityComparison Problem(const char* text)
{
    AnnuityComparison comparison;
    comparison.problem = text;
    return comparison;
}

}  // namespace

AnnuityComparison CompareWithAnnuity(double betrag, double laufzeit, double jahreszins)
{
    if (!(betrag > 0.0))
        return Problem(kNoAmountText);
    if (!(laufzeit >= 1.0))
        return Problem(RateProblemText(RateProblem::kOutOfRange));
    if (laufzeit > kMaxPlanMonths)
        return Problem(kTooLongText);
    // 6 % per year gives i = 0.005; the check below keeps 1 + i positive for pow and also rejects
    // a NaN rate.
    const double i = jahreszins * kPerMonthFraction;
    if (!(i > -1.0))
        return Problem(kRateTooLowText);
    const auto amount = EurosToCents(betrag);
    if (!amount)
        return Problem(kTooLargeText);

    // At rate 0 the formula would divide 0 by 0, so the amount is split evenly: 1000 over 12
    // months gives 83.33, that is 8333 cents.
    const double exact = i == 0.0 ? betrag / laufzeit : betrag * i / (1.0 - std::pow(1.0 + i, -laufzeit));
    const auto instalment = EurosToCents(exact);
    if (!instalment)
        return Problem(kTooLargeText);

    const auto months = static_cast<int>(laufzeit);
    std::int64_t balance = *amount;
    std::int64_t totalInterest = 0;
    std::int64_t last = 0;
    for (int k = 1; k <= months; ++k) {
        const auto interest = RoundProductToCents(balance, i);
        if (!interest)
            return Problem(kTooLargeText);
        totalInterest += *interest;
        // No instalment is subtracted in the last month; it pays balance plus interest, so the
        // balance closes at zero (8333 cents over 12 months at 0 % leaves 8337 for the last).
        if (k == months) {
            last = balance + *interest;
            break;
        }
        balance -= *instalment - *interest;
        // Keeps the next month's interest product within the cent range.
        if (balance > kMaxPlanCents || balance < -kMaxPlanCents)
            return Problem(kTooLargeText);
    }

    AnnuityComparison comparison;
    comparison.instalment = *instalment;
    comparison.lastInstalment = last;
    comparison.totalInterest = totalInterest;
    // With one month the only payment is the last one, so it is also passed as the first.
    const double first = months == 1 ? CentsToEuros(last) : CentsToEuros(*instalment);
    comparison.rate = SolveEffectiveRate(
        PaymentSchedule{betrag, laufzeit, first, CentsToEuros(*instalment), CentsToEuros(last)});
    return comparison;
}

}  // namespace calc
