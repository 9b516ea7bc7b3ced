// Whole cents for the plans: conversion from the window's rounded euro
// figures, rounding of a product to cents, and the text of an amount in cents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The euro figure in whole cents; std::nullopt beyond kMaxPlanCents or when not finite.
std::optional<std::int64_t> EurosToCents(double euros);

// cents times factor, rounded to whole cents as the figures shown are (halves
// away from zero after 17 significant digits); std::nullopt beyond kMaxPlanCents.
std::optional<std::int64_t> RoundProductToCents(std::int64_t cents, double factor);

double CentsToEuros(std::int64_t cents);

// "-1234,50" with the given decimal separator: no grouping, never "-0,00".
std::string FormatCents(std::int64_t cents, std::string_view separator);

}  // namespace calc
