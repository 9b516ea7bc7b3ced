/*
 * Maps each colour role to one entry of the application palette, read anew on every call.
 */
#include "platform/systemcolors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor GetSystemColor(SystemColor role)
{
    const QPalette palette = QGuiApplication::palette();
    switch (role) {
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColor::Highlight:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case SystemColor::GrayText:
        // Gray text comes from the disabled colour group; the other roles come from the active
        // one.
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case SystemColor::HotLight:
        return palette.color(QPalette::Active, QPalette::Link);
    }
    return {};
}

}  // namespace platform
