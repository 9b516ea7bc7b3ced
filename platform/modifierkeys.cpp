/*
 * Keeps one process-wide record of which left or right modifier keys are down. An application-wide
 * event filter fills it from native key events, and each query masks it with Qt's own modifier
 * state. WatchSideKeys must run before any side can be seen. Until then the record stays all up,
 * and queries report only Ctrl, Shift and Alt without sides.
 */
#include "platform/modifierkeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

namespace platform {
namespace {

// X11 key symbols, as Qt's X11 platform gives them for native virtual keys.
constexpr quint32 kXkShiftL = 0xFFE1;
constexpr quint32 kXkShiftR = 0xFFE2;
constexpr quint32 kXkControlL = 0xFFE3;
constexpr quint32 kXkControlR = 0xFFE4;
constexpr quint32 kXkAltL = 0xFFE9;
constexpr quint32 kXkAltR = 0xFFEA;

// Written by the watcher's filter, and reset to all up when the application stops being active.
// CurrentSideKeys and QueryModifierKeys read it.
SideKeys g_sideKeys;

class SideKeyWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter only observes. It returns the base result, so every event still reaches its
    // target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            RecordSideKey(g_sideKeys, *static_cast<QKeyEvent*>(event));
            break;
        case QEvent::ApplicationStateChange:
            // Keys released while another program has the keyboard are never seen.
            if (QGuiApplication::applicationState() != Qt::ApplicationActive)
                g_sideKeys = SideKeys{};
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void WatchSideKeys()
{
    // The watcher's parent is the application, so the QPointer turns null when the application is
    // destroyed. A later application then gets a watcher of its own.
    static QPointer<SideKeyWatcher> watcher;
    QCoreApplication* application = QCoreApplication::instance();
    if (watcher != nullptr || application == nullptr)
        return;
    watcher = new SideKeyWatcher(application);  // owned by the application
    application->installEventFilter(watcher);
}

SideKeys CurrentSideKeys()
{
    return g_sideKeys;
}

void RecordSideKey(SideKeys& keys, const QKeyEvent& event)
{
    // Any event other than KeyPress counts as a release. An auto-repeated press sets the same side
    // true again, so it changes nothing.
    const bool down = event.type() == QEvent::KeyPress;
    switch (event.nativeVirtualKey()) {
    case kXkShiftL:
        keys.leftShift = down;
        break;
    case kXkShiftR:
        keys.rightShift = down;
        break;
    case kXkControlL:
        keys.leftCtrl = down;
        break;
    case kXkControlR:
        keys.rightCtrl = down;
        break;
    case kXkAltL:
        keys.leftAlt = down;
        break;
    case kXkAltR:
        keys.rightAlt = down;
        break;
    default:
        break;
    }
}

// For example, held is Ctrl only, and sides has leftCtrl and leftShift set because a Shift release
// was missed. The result has ctrl and leftCtrl true, while leftShift is false because shift is
// false.
ModifierKeys CombineModifierKeys(Qt::KeyboardModifiers held, const SideKeys& sides)
{
    ModifierKeys keys;
    keys.ctrl = held.testFlag(Qt::ControlModifier);
    keys.shift = held.testFlag(Qt::ShiftModifier);
    keys.alt = held.testFlag(Qt::AltModifier);
    keys.leftCtrl = keys.ctrl && sides.leftCtrl;
    keys.rightCtrl = keys.ctrl && sides.rightCtrl;
    keys.leftShift = keys.shift && sides.leftShift;
    keys.rightShift = keys.shift && sides.rightShift;
    keys.leftAlt = keys.alt && sides.leftAlt;
    keys.rightAlt = keys.alt && sides.rightAlt;
    return keys;
}

ModifierKeys QueryModifierKeys()
{
    // queryKeyboardModifiers asks for the state at the moment of the call, not the state from the
    // last event.
    return CombineModifierKeys(QGuiApplication::queryKeyboardModifiers(), g_sideKeys);
}

}  // namespace platform
