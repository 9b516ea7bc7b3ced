// The program's own texts: the string table and the fixed messages of the
// main dialog. The invalid-duration message belongs to the calculation
// (calc/instalment.h).
#pragma once

#include <string_view>

#include "res/resourceids.h"

namespace res {

// The application name: message-box title and, with ".INI", the profile's name.
inline constexpr std::string_view kApplicationName = "Quorbel";

inline constexpr std::string_view kAboutMenuEntry = "Inf&o über Quorbel...";

// %s stands for the full path of the missing file.
inline constexpr std::string_view kMissingFileMessage = "Die Datei\n\n'%s'\n\nkonnte nicht gefunden werden!";
inline constexpr std::string_view kMissingFileTitle = "Fehler";

inline constexpr std::string_view kStartupFileName = "berechnung1.dat";

// A string of the string table by id; empty for an id it does not hold.
constexpr std::string_view LoadString(int id)
{
    return id == kIdsAboutBox ? kAboutMenuEntry : std::string_view();
}

}  // namespace res
