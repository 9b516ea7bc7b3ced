/*
 * Converts between euro doubles and whole-cent integers through RoundTo's decimal rounding,
 * refuses anything beyond kMaxPlanCents, and prints cents as euro text.
 */
#include "calc/cents.h"

#include <cmath>

#include "calc/numbertext.h"
#include "calc/planlimits.h"

namespace calc {
namespace {

std::optional<std::int64_t> WholeCents(double cents)
{
    if (!(std::fabs(cents) <= static_cast<double>(kMaxPlanCents)))  // also NaN
        return std::nullopt;
    // The value is already rounded, so truncation loses nothing.
    return static_cast<std::int64_t>(cents);
}

}  // namespace

std::optional<std::int64_t> EurosToCents(double euros)
{
    return WholeCents(RoundTo(euros * 100.0, 0));
}

std::optional<std::int64_t> RoundProductToCents(std::int64_t cents, double factor)
{
    return WholeCents(RoundTo(static_cast<double>(cents) * factor, 0));
}

double CentsToEuros(std::int64_t cents)
{
    return static_cast<double>(cents) * 0.01;
}

std::string FormatCents(std::int64_t cents, std::string_view separator)
{
    // Negating in unsigned arithmetic works even for the most negative int64.
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string text = cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += separator;
    const auto rest = static_cast<unsigned>(magnitude % 100);
    // Always two digits after the separator, so 5 prints as 0,05 and -123450 as -1234,50.
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

}  // namespace calc
