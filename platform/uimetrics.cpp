/*
 * The drag threshold follows Qt's style hints; the edge size is a fixed 2 by 2 pixels.
 */
#include "platform/uimetrics.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace platform {

QSize DragThreshold()
{
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    return {distance, distance};
}

QSize EdgeSize()
{
    return {2, 2};
}

}  // namespace platform
