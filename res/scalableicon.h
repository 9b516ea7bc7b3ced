// The program icon as a vector drawing for the desktop's larger icon sizes and
// its scalable icon: the same calculator with a coin as the pixel icon, on the
// 32-unit grid of the 32-pixel drawing, so every size shows the same picture.
#pragma once

#include <QImage>
#include <QString>

namespace res {

// The drawing rendered at size x size pixels, anti-aliased, transparent around it.
QImage ScalableIconImage(int size);

// The drawing as an SVG document (viewBox 0 0 32 32).
QString ScalableIconSvg();

}  // namespace res
