// Whether a window can be shown at all: a display (DISPLAY or WAYLAND_DISPLAY)
// or an explicitly chosen Qt platform (QT_QPA_PLATFORM). Without any of them Qt
// would abort, so the program says so itself.
#pragma once

#include <iosfwd>

namespace app {

inline constexpr int kExitNoDisplay = 69;

bool HasDisplay();

// The German note that no display was found, with the modes that need none.
void ReportNoDisplay(std::ostream& err);

}  // namespace app
