// Draws a banner picture of 79 x 550 pixels, the size of the banner panel's
// picture area, from its design. Needs a QGuiApplication for the fonts.
#pragma once

#include <QImage>

#include "bannerdesign.h"

namespace bannerwriter {

inline constexpr int kBannerWidth = 79;
inline constexpr int kBannerHeight = 550;

QImage DrawBanner(const BannerDesign& design);

}  // namespace bannerwriter
