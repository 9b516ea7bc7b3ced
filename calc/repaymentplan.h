// The repayment plan (Tilgungsplan) of the window's flat-rate credit at its
// legal effective rate. Each month's interest share is the balance times the
// unrounded monthly rate of that rate, rounded to cents; the last month takes
// what remains, so the balance closes at exactly 0,00, the interest shares add
// up to the instalments minus the amount and the principal shares to the amount.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/effectiverate.h"
#include "calc/instalment.h"

namespace calc {

// All amounts in cents; row k (from 0) is month k + 1.
struct PlanRow {
    std::int64_t instalment = 0;  // Rate
    std::int64_t interest = 0;    // Zinsanteil
    std::int64_t principal = 0;   // Tilgung
    std::int64_t balance = 0;     // Restschuld after the instalment
};

struct RepaymentPlan {
    EffectiveRate rate;
    const char* problem = "";  // why there is no table; "" when there is one
    std::vector<PlanRow> rows;
    std::int64_t sumInstalments = 0;
    std::int64_t sumInterest = 0;
    std::int64_t sumPrincipal = 0;

    bool HasTable() const { return *problem == '\0'; }
};

RepaymentPlan BuildRepaymentPlan(const InstalmentValues& values);

}  // namespace calc
