/*
 * Maps the flat-rate figures, as rounded to cents, onto a payment schedule and solves its
 * effective rate; the text entry point reads the typed fields first.
 */
#include "calc/legalrate.h"

namespace calc {

PaymentSchedule FlatRateSchedule(const InstalmentValues& values)
{
    // The follow-up amount serves both the middle and the last months.
    return PaymentSchedule{values.betrag, values.laufzeit, values.ersteRate, values.folgerate, values.folgerate};
}

EffectiveRate LegalEffectiveRate(const InstalmentValues& values)
{
    return SolveEffectiveRate(FlatRateSchedule(values));
}

std::string LegalRateText(std::string_view betrag, std::string_view laufzeit, std::string_view jahreszins)
{
    const auto values = ReadInstalments(betrag, laufzeit, jahreszins);
    return values ? FormatRate(LegalEffectiveRate(*values), true) : std::string();
}

}  // namespace calc
