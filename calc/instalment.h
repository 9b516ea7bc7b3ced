// The instalment arithmetic behind the main window's OnChangeInput: a flat-rate
// credit with simple interest on the whole amount for the whole duration,
// follow-up instalments rounded up to ten-cent steps and the first instalment
// taking the remainder. Reads its three inputs from fields and writes the seven
// result fields, as the window does on every change of an input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/textfield.h"

namespace calc {

inline constexpr const char* kInvalidDurationMessage = "Bitte geben Sie eine gültige Laufzeit ein!";

struct InstalmentInputs {
    const platform::TextField& betrag;      // 1008, amount in euros
    const platform::TextField& laufzeit;    // 1002, duration in months
    const platform::TextField& jahreszins;  // 1003, annual rate in percent
};

struct InstalmentOutputs {
    platform::TextField& ersteRate;          // 1004
    platform::TextField& anzahlFolgeraten;   // 1009
    platform::TextField& folgerate;          // 1010
    platform::TextField& gesamt;             // 1011
    platform::TextField& effZins;            // 1012
    platform::TextField& zinsen;             // 1013
    platform::TextField& prozent;            // 1014
};

// The window's figures as numbers, each rounded to cents as the fields show
// them, together with the inputs as read.
struct InstalmentValues {
    double betrag;     // A, amount as read (2 decimals)
    double laufzeit;   // N, months as read (whole)
    double jahreszins; // R, annual rate in percent as read (2 decimals)
    double ersteRate;  // R1', the first instalment, one month after payout
    double folgerate;  // F', each of the N - 1 follow-up instalments
    double gesamt;     // T'
    double zinsen;     // I'
    double prozent;    // P'
    double effZins;    // E, the window's approximation, not rounded
};

// The arithmetic of one run on numbers already read; std::nullopt when the
// duration is below one month or no number.
std::optional<InstalmentValues> ComputeInstalments(double betrag, double laufzeit, double jahreszins);

// The same on field texts as typed, read as the window reads its fields.
std::optional<InstalmentValues> ReadInstalments(std::string_view betrag, std::string_view laufzeit,
                                                std::string_view jahreszins);

// One run of the calculation. Returns false, touching no output field, when the
// duration is below one month after rounding or no number; the caller then shows
// kInvalidDurationMessage.
bool CalculateInstalments(const InstalmentInputs& in, InstalmentOutputs& out);

// The seven result texts in window order, as the fields show them.
struct InstalmentFigures {
    std::string ersteRate;
    std::string anzahlFolgeraten;
    std::string folgerate;
    std::string gesamt;
    std::string effZins;
    std::string zinsen;
    std::string prozent;
};

// The same run on field texts as typed; std::nullopt for an invalid duration.
std::optional<InstalmentFigures> CalculateInstalments(std::string_view betrag, std::string_view laufzeit,
                                                      std::string_view jahreszins);

}  // namespace calc
