// Limits of the month-by-month plans (the repayment plan and the annuity
// comparison): a plan holds one row per month, and its sums of whole cents
// must stay exact in 64 bits and in a double.
#pragma once

#include <cstdint>

namespace calc {

inline constexpr double kMaxPlanMonths = 9999.0;
inline constexpr std::int64_t kMaxPlanCents = 100'000'000'000'000;  // 10^12 euros

inline constexpr const char* kPlanTooLongText = "Ein Tilgungsplan wird für höchstens 9999 Monate erstellt.";
inline constexpr const char* kPlanTooLargeText = "Die Beträge sind für einen Tilgungsplan zu groß.";

}  // namespace calc
