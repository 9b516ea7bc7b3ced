/*
 * Holds one installed function pointer and calls it on each query; with none installed, every
 * metric reads 0.
 */
#include "platform/screenmetrics.h"

namespace platform {
namespace {

ScreenMetricsSource g_screenMetricsSource = nullptr;

}  // namespace

void SetScreenMetricsSource(ScreenMetricsSource source)
{
    g_screenMetricsSource = source;
}

ScreenMetrics QueryScreenMetrics()
{
    return g_screenMetricsSource != nullptr ? g_screenMetricsSource() : ScreenMetrics{};
}

}  // namespace platform
