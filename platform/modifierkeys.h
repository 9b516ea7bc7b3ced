// Which modifier keys are down at this moment, asked of the window system
// (QGuiApplication::queryKeyboardModifiers). Qt reports Ctrl, Shift and Alt
// without telling the left key from the right one, so the side fields stay
// false here; callers that want the side must cope without it.
#pragma once

namespace platform {

struct ModifierKeys {
    bool rightCtrl = false;
    bool leftCtrl = false;
    bool rightShift = false;
    bool leftShift = false;
    bool rightAlt = false;
    bool leftAlt = false;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

ModifierKeys QueryModifierKeys();

}  // namespace platform
