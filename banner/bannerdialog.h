// What the banner operations see of the main dialog: its window, the panel,
// the banner rectangle, the banner tooltip and the window's timers, plus the
// random source, the clock and the program directory. The dialog hands out a
// fresh one for each call; the references point into the dialog.
#pragma once

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "banner/picstatic.h"
#include "banner/randomsource.h"
#include "platform/tooltip.h"
#include "platform/windowtimers.h"

class QWidget;

namespace banner {

struct BannerDialog {
    QWidget& window;
    CPicStatic& wndBanner;
    QRect& rcBanner;
    std::unique_ptr<platform::ToolTip>& pBannerTip;
    platform::WindowTimers& timers;
    RandomSource& random;
    // The current time in whole seconds.
    std::function<std::int64_t()> secondsNow;
    // Ends with '/'; empty: the program directory of an environment snapshot taken at each use.
    std::string programDirectory;
    // The default banner's tooltip text, shown until the first banner replaces it.
    std::string_view defaultCaption;
};

}  // namespace banner
