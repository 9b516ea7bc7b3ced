#include "platform/windowcentring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void CentreInWorkArea(QWidget& window)
{
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect workArea = screen->availableGeometry();
    // Before the first show the frame is not known yet; its size is then the client size.
    const QSize frame = window.frameGeometry().size();
    // move() places the frame's top-left corner.
    window.move(workArea.x() + (workArea.width() - frame.width()) / 2,
                workArea.y() + (workArea.height() - frame.height()) / 2);
}

}  // namespace platform
