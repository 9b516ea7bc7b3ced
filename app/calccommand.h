// Quorbel --calc: the seven results of the calculator for field texts given as
// arguments, or line by line from standard input in batch mode.
#pragma once

#include <iosfwd>
#include <string_view>

namespace app {

inline constexpr int kExitInvalidDuration = 2;

// Prints the seven results as "label: value" lines in window order, with
// withLegalRate an eighth line with the legal effective rate; an invalid
// duration prints the window's message on err and returns kExitInvalidDuration.
int RunCalcCommand(std::string_view betrag, std::string_view laufzeit, std::string_view jahreszins,
                   std::ostream& out, std::ostream& err, bool withLegalRate = false);

// Reads "BETRAG;LAUFZEIT;ZINSSATZ" lines and writes one line for each as soon
// as it is read: the seven values joined by ';' (with withLegalRate the legal
// effective rate as an eighth, empty where there is none), or the message for
// the line. Returns 0 when every line was computed, kExitInvalidDuration otherwise.
int RunCalcBatch(std::istream& in, std::ostream& out, bool withLegalRate = false);

}  // namespace app
