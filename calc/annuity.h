// The comparison with an ordinary annuity credit: the same amount and duration
// with the rate read as the borrowing rate (Sollzins). The monthly instalment
// A i / (1 - (1 + i)^-N), i = R / 1200, is rounded to cents; each month's
// interest is the balance times i, rounded to cents, and the last instalment
// takes what remains so the balance closes at 0,00.
#pragma once

#include <cstdint>

#include "calc/effectiverate.h"

namespace calc {

struct AnnuityComparison {
    const char* problem = "";  // why there is no comparison; "" when there is one
    std::int64_t instalment = 0;      // cents, months 1 to N - 1
    std::int64_t lastInstalment = 0;  // cents, month N
    std::int64_t totalInterest = 0;   // cents
    EffectiveRate rate;               // of these instalments

    bool Exists() const { return *problem == '\0'; }
};

AnnuityComparison CompareWithAnnuity(double betrag, double laufzeit, double jahreszins);

}  // namespace calc
