// The screen's size and colour depth for the environment snapshot. This half
// of the platform layer sees no window system, so the GUI half installs the
// source (platform/guiscreenmetrics.h); without one every value is 0.
#pragma once

namespace platform {

struct ScreenMetrics {
    int width = 0;       // pixels
    int height = 0;      // pixels
    int colorDepth = 0;  // bits per pixel
};

using ScreenMetricsSource = ScreenMetrics (*)();

// Installs the source; nullptr removes it.
void SetScreenMetricsSource(ScreenMetricsSource source);

ScreenMetrics QueryScreenMetrics();

}  // namespace platform
