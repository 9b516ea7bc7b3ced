/*
 * Builds the plan in whole cents. The legal effective rate comes first, then the checks on the
 * months and amounts; any failure leaves the rows empty and sets a problem text. Otherwise a loop
 * over the months carries a running balance and adds up the three sums.
 */
#include "calc/repaymentplan.h"

#include <optional>

#include "calc/cents.h"
#include "calc/legalrate.h"
#include "calc/planlimits.h"

namespace calc {

RepaymentPlan BuildRepaymentPlan(const InstalmentValues& values)
{
    RepaymentPlan plan;
    plan.rate = LegalEffectiveRate(values);
    // With no rate there is nothing to plan, so RateProblemText tells the user why.
    if (!plan.rate.Exists()) {
        plan.problem = RateProblemText(plan.rate.problem);
        return plan;
    }
    // This check runs before the reserve below, so a plan never asks for more than 9999 rows.
    if (values.laufzeit > kMaxPlanMonths) {
        plan.problem = kPlanTooLongText;
        return plan;
    }
    const auto amount = EurosToCents(values.betrag);
    const auto first = EurosToCents(values.ersteRate);
    const auto followUp = EurosToCents(values.folgerate);
    // An empty result from any one of the three conversions refuses the whole plan.
    if (!amount || !first || !followUp) {
        plan.problem = kPlanTooLargeText;
        return plan;
    }

    const auto monthlyRate = static_cast<double>(plan.rate.monthlyRate);
    const auto months = static_cast<std::size_t>(values.laufzeit);
    plan.rows.reserve(months);
    std::int64_t balance = *amount;
    for (std::size_t k = 1; k <= months; ++k) {
        PlanRow row;
        // Month 1 pays the first instalment; every later month, the last one included, pays the
        // follow-up rate.
        row.instalment = k == 1 ? *first : *followUp;
        // The last month pays off the whole remaining balance and its interest is whatever is left
        // over. For example, a balance of 10000 cents with an instalment of 10050 gives 50 cents
        // of interest and a balance of exactly 0.
        if (k == months) {
            row.principal = balance;
            row.interest = row.instalment - balance;
        } else {
            const auto interest = RoundProductToCents(balance, monthlyRate);
            if (!interest) {
                // The rows are cleared so that a failure never leaves a partial table behind.
                plan.rows.clear();
                plan.problem = kPlanTooLargeText;
                return plan;
            }
            row.interest = *interest;
            row.principal = row.instalment - row.interest;
        }
        balance -= row.principal;
        row.balance = balance;
        plan.sumInstalments += row.instalment;
        plan.sumInterest += row.interest;
        plan.sumPrincipal += row.principal;
        plan.rows.push_back(row);
    }
    return plan;
}

}  // namespace calc
