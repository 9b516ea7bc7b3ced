// Which modifier keys are down at this moment. Qt reports Ctrl, Shift and Alt
// (QGuiApplication::queryKeyboardModifiers) without telling the left key from
// the right one; the side comes from the native key events, which on X11 carry
// the key symbol (Control_L, Control_R, Shift_L, Shift_R, Alt_L, Alt_R). A
// watcher on the application records those while the program has the keyboard.
//
// Limits: a side is only known for a key pressed while a window of the program
// had the keyboard; a modifier already down when the program got it, and every
// modifier on platforms whose key events carry no X11 key symbol (Wayland,
// offscreen), reports no side. AltGr is its own key on X11 (ISO_Level3_Shift)
// and reports no Alt at all.
#pragma once

#include <Qt>

class QKeyEvent;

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

// The side keys seen down, by the native key events.
struct SideKeys {
    bool leftCtrl = false;
    bool rightCtrl = false;
    bool leftShift = false;
    bool rightShift = false;
    bool leftAlt = false;
    bool rightAlt = false;
};

// Starts recording the side keys from the application's key events (once per
// application; later calls do nothing). Needs a QCoreApplication.
void WatchSideKeys();
// The side keys as recorded; all up before WatchSideKeys.
SideKeys CurrentSideKeys();
// Updates keys by one key press or release; other keys leave it as it is.
void RecordSideKey(SideKeys& keys, const QKeyEvent& event);

// The held modifiers with their sides; a side counts only while Qt reports its
// modifier held, so a release the program did not see cannot leave it down.
ModifierKeys CombineModifierKeys(Qt::KeyboardModifiers held, const SideKeys& sides);

ModifierKeys QueryModifierKeys();

}  // namespace platform
