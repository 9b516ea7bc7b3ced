// Whether a display server answers, asked before the application object is
// created: Qt aborts the whole program when its platform cannot connect.
// The X server is asked through libxcb, as Qt's own platform asks it, so an
// address that points nowhere and a refused authorisation both count as no
// display; a Wayland compositor is asked by connecting to its socket.
#pragma once

#include <string>

namespace platform {

// Whether an X server answers at the address (DISPLAY's form, ":0", "host:1.0").
bool XServerAnswers(const std::string& display);

// Whether a Wayland compositor listens on the socket that WAYLAND_DISPLAY names:
// an absolute path, or a name in XDG_RUNTIME_DIR.
bool WaylandCompositorAnswers(const std::string& waylandDisplay, const std::string& runtimeDirectory);

// Whether Qt has a platform plugin of that name ("wayland", "xcb") installed.
bool HasPlatformPlugin(const std::string& name);

}  // namespace platform
