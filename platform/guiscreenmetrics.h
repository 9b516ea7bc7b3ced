// Installs the screen metrics source of platform/screenmetrics.h on the
// running QGuiApplication: the primary screen's size in device pixels and its
// colour depth. Without a primary screen the values are 0.
#pragma once

namespace platform {

void InstallGuiScreenMetrics();

}  // namespace platform
