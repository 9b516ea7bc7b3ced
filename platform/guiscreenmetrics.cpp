/*
 * Feeds the screen metrics module from the primary QScreen.
 */
#include "platform/guiscreenmetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "platform/screenmetrics.h"

namespace platform {
namespace {

ScreenMetrics PrimaryScreenMetrics()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QSize size = screen->geometry().size();
    // Geometry is in device-independent pixels; scaling by the ratio and rounding gives device
    // pixels, so 1920×1080 at 1.5 becomes 2880×1620.
    const double ratio = screen->devicePixelRatio();
    return {static_cast<int>(std::lround(size.width() * ratio)), static_cast<int>(std::lround(size.height() * ratio)),
            screen->depth()};
}

}  // namespace

void InstallGuiScreenMetrics()
{
    SetScreenMetricsSource(&PrimaryScreenMetrics);
}

}  // namespace platform
