// The desktop's colours for the few roles that controls paint with, read from
// the application palette at the moment of the call (callers that want them
// fixed read them once).
#pragma once

#include <QColor>

namespace platform {

enum class SystemColor {
    ButtonFace,  // face of buttons and dialogs
    Highlight,   // selected items
    GrayText,    // disabled text
    HotLight,    // hyperlinks and hot-tracked items
};

QColor GetSystemColor(SystemColor role);

}  // namespace platform
