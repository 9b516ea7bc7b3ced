// The effective annual rate that lenders must state: the annual rate X with
// A = sum over k = 1..N of P_k (1 + X)^(-k/12), equal months, no fees. The
// root is bracketed and found in the monthly continuous rate t = ln(1 + X) / 12
// by a safeguarded regula falsi in double; the two decimals shown are then
// decided by the sign of the cash-flow equation at the rounding boundaries,
// evaluated in long double, so they belong to the exact root and never to the
// noise of the last iterate.
#pragma once

#include <cstdint>
#include <string>

#include "calc/paymentschedule.h"

namespace calc {

enum class RateProblem {
    kNone,
    kNoAmount,            // amount 0 or below (or no number)
    kNegativeInstalment,  // an instalment below 0
    kNothingRepaid,       // every instalment 0
    kOutOfRange,          // inputs or rate beyond what can be stated to the cent
};

struct EffectiveRate {
    RateProblem problem = RateProblem::kNone;
    // The rate in hundredths of a percent, rounded half away from zero on the
    // third decimal: 1534 for 15,34 %. 0 when there is a problem.
    std::int64_t hundredths = 0;
    // The unrounded monthly rate (1 + X)^(1/12) - 1 of the root.
    long double monthlyRate = 0.0L;

    bool Exists() const { return problem == RateProblem::kNone; }
};

EffectiveRate SolveEffectiveRate(const PaymentSchedule& schedule);

// The rounded rate as text with two decimals: "15,34" with localise set and a
// comma as the user's separator; "" when there is no rate.
std::string FormatRate(const EffectiveRate& rate, bool localise);

// Why there is no rate, as one German sentence; "" when there is one.
const char* RateProblemText(RateProblem problem);

}  // namespace calc
