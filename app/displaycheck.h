// Whether a window can be shown at all, found out before Qt starts: Qt aborts
// the whole program when the display it is given does not answer. The display
// servers named by DISPLAY and WAYLAND_DISPLAY are asked; a platform chosen in
// QT_QPA_PLATFORM is kept, and only asked for when it is one of the two.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace app {

inline constexpr int kExitNoDisplay = 69;

// The Qt platform to start with: "" keeps the platform the user chose in
// QT_QPA_PLATFORM, a name is the platform whose display answered; nullopt
// when no display answers.
std::optional<std::string> ChooseDisplayPlatform();

// Sets QT_QPA_PLATFORM to a chosen platform for the application object's
// construction and takes it away again, so programs started later (the
// browser) see the environment the user gave.
class ScopedPlatformChoice {
public:
    explicit ScopedPlatformChoice(const std::string& platform);
    ~ScopedPlatformChoice();
    ScopedPlatformChoice(const ScopedPlatformChoice&) = delete;
    ScopedPlatformChoice& operator=(const ScopedPlatformChoice&) = delete;

private:
    bool m_set = false;
};

// The German note that no display was found, with the modes that need none.
void ReportNoDisplay(std::ostream& err);

}  // namespace app
