// What the main dialog needs from outside, injected so that tests and
// --screenshot can drive it without a blocking window or a real profile.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/messageboxservice.h"
#include "platform/privateprofile.h"

namespace banner {
class RandomSource;
}  // namespace banner

namespace platform {
class DragService;
class ShellService;
}  // namespace platform

class QDialog;

namespace app {

struct DialogServices {
    platform::MessageBoxService& messageBox;
    // Runs a dialog (the about box) modally and returns its result; the program uses exec().
    std::function<int(QDialog&)> runModal;
    // Where the three inputs are kept between runs.
    platform::PrivateProfile profile;
    // False leaves the profile as it was when the dialog closes (--screenshot).
    bool writeProfile = true;
    // The directory that must hold the start-up file, ending with '/'; the
    // banner list and the banner pictures are looked for there too. Empty
    // means the program directory of the environment snapshot.
    std::string startupDirectory;
    // The title of message boxes that have no title of their own.
    std::string applicationName;
    // How the link controls open and drag their addresses; null means the desktop's own.
    platform::ShellService* shell = nullptr;
    platform::DragService* drag = nullptr;
    // The banner rotation's random numbers and the clock, in whole seconds,
    // that seeds them; null and empty mean the program's own.
    banner::RandomSource* random = nullptr;
    std::function<std::int64_t()> secondsNow = {};
};

}  // namespace app
