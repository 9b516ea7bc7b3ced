// The user's decimal separator for displayed numbers: read from the locale at
// the first use and cached for the rest of the run, "," when the locale gives
// none. A change of the locale takes effect at the next start.
#pragma once

#include <string>

namespace calc {

const std::string& DecimalSeparator();

// Replaces the cached separator; an empty text makes the next use read the locale again.
void SetDecimalSeparator(std::string separator);

}  // namespace calc
