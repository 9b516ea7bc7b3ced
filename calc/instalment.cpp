/*
 * Runs the flat-rate arithmetic. ComputeInstalments works out the figures, ReadInstalments feeds
 * it from typed texts, and the field overload of CalculateInstalments reads fields and writes
 * seven rounded results. The text overload collects those results through in-memory fields. The
 * duration is checked before the other inputs are read.
 */
#include "calc/instalment.h"

#include <cmath>

#include "calc/numbertext.h"

namespace calc {
namespace {

// Factors applied by multiplication: dividing by 1200, 12, 10 or 100 instead can
// change the last bit of an intermediate and with it a displayed cent.
constexpr double kPerMonthFraction = 1.0 / 1200.0;
constexpr double kPerMonthPercent = 1.0 / 12.0;
constexpr double kTenCents = 0.1;
constexpr double kCent = 0.01;

// Rounds to cents through RoundTo's decimal text, so the number matches what a field shows.
double RoundToCents(double value)
{
    return RoundTo(value * 100.0, 0) * kCent;
}

bool ValidDuration(double n)
{
    return n >= 1.0;  // also false for NaN
}

}  // namespace

std::optional<InstalmentValues> ComputeInstalments(double betrag, double laufzeit, double jahreszins)
{
    const double n = laufzeit;
    if (!ValidDuration(n))
        return std::nullopt;
    const double a = betrag;
    const double r = jahreszins;

    // Simple interest on the whole amount for all months: 1000 at 6 % over 12 months gives 60,
    // total 1060.
    const double interest = ((r * a) * n) * kPerMonthFraction;
    const double total = a + interest;
    // Rounding up in tenths: 1060 / 12 = 88.33 becomes 88.40 per follow-up month.
    const double tenCentSteps = (total / n) * 10.0;
    const double followUp = std::ceil(tenCentSteps) * kTenCents;
    // The first instalment takes the remainder, 1060 - 11 * 88.40 = 87.60, so it can be smaller
    // than the follow-ups.
    const double first = total - (n - 1.0) * followUp;
    // The interest as percent of the amount over the whole duration: 12 * 6 / 12 = 6.00.
    const double percent = (n * r) * kPerMonthPercent;

    InstalmentValues values{};
    values.betrag = a;
    values.laufzeit = n;
    values.jahreszins = r;
    values.ersteRate = RoundToCents(first);
    values.folgerate = RoundToCents(followUp);
    values.zinsen = RoundToCents(interest);
    values.prozent = RoundToCents(percent);
    values.gesamt = RoundToCents(total);
    // The sum repaid is taken as the rounded first instalment times the months,
    // not the total; an amount of 0 divides by zero and shows an empty field.
    values.effZins = (((values.ersteRate * n) - a) * 2400.0) / ((n + 1.0) * a);
    return values;
}

std::optional<InstalmentValues> ReadInstalments(std::string_view betrag, std::string_view laufzeit,
                                                std::string_view jahreszins)
{
    // The duration is read with no decimals, so 0.4 becomes 0 and fails while 0.5 becomes 1.
    const double n = ReadEditText(0, laufzeit);
    if (!ValidDuration(n))
        return std::nullopt;
    return ComputeInstalments(ReadEditText(2, betrag), n, ReadEditText(2, jahreszins));
}

bool CalculateInstalments(const InstalmentInputs& in, InstalmentOutputs& out)
{
    const double n = GetEditNumber(0, in.laufzeit);
    if (!ValidDuration(n))
        return false;
    const auto values = ComputeInstalments(GetEditNumber(2, in.betrag), n, GetEditNumber(2, in.jahreszins));
    if (!values)
        return false;
    SetEditNumber(values->ersteRate, 2, out.ersteRate);
    // The count of follow-up instalments is N - 1, shown without decimals.
    SetEditNumber(n - 1.0, 0, out.anzahlFolgeraten);
    SetEditNumber(values->folgerate, 2, out.folgerate);
    SetEditNumber(values->gesamt, 2, out.gesamt);
    SetEditNumber(values->zinsen, 2, out.zinsen);
    SetEditNumber(values->prozent, 2, out.prozent);
    SetEditNumber(values->effZins, 2, out.effZins);
    return true;
}

std::optional<InstalmentFigures> CalculateInstalments(std::string_view betrag, std::string_view laufzeit,
                                                      std::string_view jahreszins)
{
    // In-memory fields let the field-based run produce the texts without a window.
    const platform::MemoryTextField betragField{std::string(betrag)};
    const platform::MemoryTextField laufzeitField{std::string(laufzeit)};
    const platform::MemoryTextField jahreszinsField{std::string(jahreszins)};
    platform::MemoryTextField f1004, f1009, f1010, f1011, f1012, f1013, f1014;
    InstalmentOutputs out{f1004, f1009, f1010, f1011, f1012, f1013, f1014};
    if (!CalculateInstalments({betragField, laufzeitField, jahreszinsField}, out))
        return std::nullopt;
    // Texts are read back in the order the fields were bound in InstalmentOutputs.
    return InstalmentFigures{f1004.GetWindowText(), f1009.GetWindowText(), f1010.GetWindowText(),
                             f1011.GetWindowText(), f1012.GetWindowText(), f1013.GetWindowText(),
                             f1014.GetWindowText()};
}

}  // namespace calc
