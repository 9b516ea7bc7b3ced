#include "platform/modifierkeys.h"

#include <QGuiApplication>

namespace platform {

ModifierKeys QueryModifierKeys()
{
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    ModifierKeys keys;
    keys.ctrl = held.testFlag(Qt::ControlModifier);
    keys.shift = held.testFlag(Qt::ShiftModifier);
    keys.alt = held.testFlag(Qt::AltModifier);
    return keys;
}

}  // namespace platform
