#include "calc/effectiverate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/cents.h"
#include "calc/decimalseparator.h"

namespace calc {
namespace {

// Beyond these the cents and the hundredths of a percent are no longer whole
// numbers in a long double (64-bit mantissa), so the rate could not be stated
// to the second decimal.
constexpr long double kMaxCents = 1e17L;
constexpr long double kMaxHundredths = 1e17L;
constexpr int kMaxIterations = 400;
constexpr int kMaxBracketSteps = 256;
constexpr int kMaxRoundingSteps = 64;
constexpr double kRootTolerance = 4.0 * std::numeric_limits<double>::epsilon();

// The schedule in whole cents, which the window's instalments are. The root
// is searched in double, which is fast; the decisions that show (the rounding
// and the rate 0) are taken in long double.
template <typename Real>
struct Flows {
    Real amount;
    Real months;
    Real first;
    Real middle;
    Real last;
};
using CentFlows = Flows<long double>;
using FastFlows = Flows<double>;

bool ToCents(double euros, long double& cents)
{
    if (!std::isfinite(euros))
        return false;
    cents = std::round(static_cast<long double>(euros) * 100.0L);
    return std::fabs(cents) <= kMaxCents;
}

template <typename Real>
Real Surplus(const Flows<Real>& f, Real t)
{
    const Real q = std::exp(-t);
    Real sum = 0;
    // Terms with a zero instalment are left out so that an overflowing
    // discount factor never meets a zero (inf times 0).
    if (f.first != 0)
        sum += f.first * q;
    if (f.months >= 2) {
        const Real middleCount = f.months - 2;
        if (f.middle != 0 && middleCount > 0) {
            // e^(-2t) times the geometric sum of e^(-jt) for j < middleCount,
            // by expm1 so that it stays exact near t = 0.
            const Real geometric = t == 0 ? middleCount : std::expm1(-middleCount * t) / std::expm1(-t);
            sum += f.middle * (q * q) * geometric;
        }
        if (f.last != 0)
            sum += f.last * std::exp(-f.months * t);
    }
    return sum - f.amount;
}

long double TotalRepaid(const CentFlows& f)
{
    if (f.months < 2.0L)
        return f.first;
    return f.first + f.middle * (f.months - 2.0L) + f.last;
}

// Whether the exact rate rounds to more than m hundredths: the sign of the
// equation at the boundary (m + 1/2) hundredths. Halves round away from zero,
// so a root exactly on a positive boundary goes up, on a negative one down.
bool RoundsAbove(const CentFlows& f, long double m)
{
    const long double boundary = (2.0L * m + 1.0L) / 20000.0L;
    if (boundary <= -1.0L)
        return true;
    const long double surplus = Surplus(f, std::log1p(boundary) / 12.0L);
    return m >= 0.0L ? surplus >= 0.0L : surplus > 0.0L;
}

// A root of Surplus between lo (surplus above 0) and hi (below 0) by
// regula falsi with the Anderson-Bjoerck correction, falling back to halving
// whenever two steps together did not halve the bracket.
double FindRoot(const FastFlows& f, double lo, double hi)
{
    double flo = Surplus(f, lo);
    double fhi = Surplus(f, hi);
    int lastSide = 0;
    double widthBefore = hi - lo;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        if (flo == 0.0)
            return lo;
        if (fhi == 0.0)
            return hi;
        const double width = hi - lo;
        const double mid = lo + width / 2.0;
        // A few units in the last place are all the rounding step below needs.
        if (mid <= lo || mid >= hi || width <= kRootTolerance * std::max(std::fabs(lo), std::fabs(hi)))
            break;
        double t = hi - fhi * (width / (fhi - flo));
        const bool stalled = iteration % 2 == 1 && width > widthBefore / 2.0;
        if (iteration % 2 == 1)
            widthBefore = width;
        if (stalled || !(t > lo && t < hi))
            t = mid;
        const double ft = Surplus(f, t);
        if (ft > 0.0) {
            if (lastSide > 0) {
                const double m = 1.0 - ft / flo;
                fhi *= m > 0.0 ? m : 0.5;
            }
            lo = t;
            flo = ft;
            lastSide = 1;
        } else if (ft < 0.0) {
            if (lastSide < 0) {
                const double m = 1.0 - ft / fhi;
                flo *= m > 0.0 ? m : 0.5;
            }
            hi = t;
            fhi = ft;
            lastSide = -1;
        } else {
            return t;
        }
    }
    return lo + (hi - lo) / 2.0;
}

EffectiveRate Problem(RateProblem problem)
{
    EffectiveRate rate;
    rate.problem = problem;
    return rate;
}

}  // namespace

EffectiveRate SolveEffectiveRate(const PaymentSchedule& schedule)
{
    CentFlows f{};
    if (std::isnan(schedule.amount))
        return Problem(RateProblem::kOutOfRange);
    if (!(schedule.amount > 0.0))
        return Problem(RateProblem::kNoAmount);
    if (!ToCents(schedule.amount, f.amount) || !std::isfinite(schedule.months) || schedule.months < 1.0 ||
        schedule.months != std::floor(schedule.months) || schedule.months > kMaxCents)
        return Problem(RateProblem::kOutOfRange);
    f.months = schedule.months;
    const bool several = f.months >= 2.0L;
    const bool withMiddle = f.months >= 3.0L;
    if (!ToCents(schedule.first, f.first) || (several && !ToCents(schedule.last, f.last)) ||
        (withMiddle && !ToCents(schedule.middle, f.middle)))
        return Problem(RateProblem::kOutOfRange);
    if (f.first < 0.0L || f.middle < 0.0L || f.last < 0.0L)
        return Problem(RateProblem::kNegativeInstalment);
    const long double repaid = TotalRepaid(f);
    if (repaid == 0.0L)
        return Problem(RateProblem::kNothingRepaid);
    if (f.amount == 0.0L)
        return Problem(RateProblem::kNoAmount);
    // Whole cents add up exactly, so instalments that repay exactly the amount
    // give exactly 0, never a tiny negative rate shown as -0,00.
    if (repaid == f.amount)
        return EffectiveRate{};

    // Surplus(t) lies between repaid e^(-Nt) - A and repaid e^(-t) - A, so
    // ln(repaid / A) bounds the root on its far side; doubling covers rounding.
    const FastFlows fast{static_cast<double>(f.amount), static_cast<double>(f.months), static_cast<double>(f.first),
                         static_cast<double>(f.middle), static_cast<double>(f.last)};
    const double far = std::log(static_cast<double>(repaid / f.amount));
    double lo = 0.0;
    double hi = 0.0;
    if (repaid > f.amount) {
        hi = far > 0.0 ? far : 1e-30;
        int steps = 0;
        while (Surplus(fast, hi) > 0.0 && ++steps < kMaxBracketSteps)
            hi *= 2.0;
        if (steps == kMaxBracketSteps)
            return Problem(RateProblem::kOutOfRange);
    } else {
        lo = far < 0.0 ? far : -1e-30;
        int steps = 0;
        while (Surplus(fast, lo) <= 0.0 && ++steps < kMaxBracketSteps)
            lo *= 2.0;
        if (steps == kMaxBracketSteps)
            return Problem(RateProblem::kOutOfRange);
    }
    const double t = FindRoot(fast, lo, hi);
    const long double estimate = std::expm1(12.0L * t) * 10000.0L;
    if (!std::isfinite(estimate) || std::fabs(estimate) > kMaxHundredths)
        return Problem(RateProblem::kOutOfRange);

    long double n = std::round(estimate);
    for (int step = 0; step < kMaxRoundingSteps && !RoundsAbove(f, n - 1.0L); ++step)
        n -= 1.0L;
    for (int step = 0; step < kMaxRoundingSteps && RoundsAbove(f, n); ++step)
        n += 1.0L;
    if (!RoundsAbove(f, n - 1.0L) || RoundsAbove(f, n))
        return Problem(RateProblem::kOutOfRange);

    EffectiveRate rate;
    rate.hundredths = static_cast<std::int64_t>(n);
    rate.monthlyRate = std::expm1(static_cast<long double>(t));
    return rate;
}

std::string FormatRate(const EffectiveRate& rate, bool localise)
{
    if (!rate.Exists())
        return {};
    return FormatCents(rate.hundredths, localise ? std::string_view(DecimalSeparator()) : std::string_view("."));
}

const char* RateProblemText(RateProblem problem)
{
    switch (problem) {
    case RateProblem::kNone:
        return "";
    case RateProblem::kNoAmount:
        return "Ohne einen Betrag über 0 gibt es keinen effektiven Jahreszins.";
    case RateProblem::kNegativeInstalment:
        return "Eine Rate ist negativ, dafür gibt es keinen effektiven Jahreszins.";
    case RateProblem::kNothingRepaid:
        return "Es wird nichts zurückgezahlt, dafür gibt es keinen effektiven Jahreszins.";
    case RateProblem::kOutOfRange:
        return "Die Zahlen sind zu groß, um einen effektiven Jahreszins auf zwei Nachkommastellen anzugeben.";
    }
    return "";
}

}  // namespace calc
