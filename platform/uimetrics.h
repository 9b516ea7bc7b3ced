// Sizes of the user interface that controls measure against.
#pragma once

#include <QSize>

namespace platform {

// How far the mouse must move from a press, per axis, before a drag starts:
// Qt's start-drag distance for both axes.
QSize DragThreshold();

// The thickness of a sunken 3-D window edge, two one-pixel lines per side.
// Qt's styles have no such metric, so it is the classic 2 by 2 pixels.
QSize EdgeSize();

}  // namespace platform
