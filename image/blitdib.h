// BlitDib: draws a bitmap object's picture, or a part of it, stretched into a
// rectangle of a device context. Lives in quorbel_image_gui, apart from the
// widget-free image library, because the device context paints with QPainter.
#pragma once

#include "image/dib.h"
#include "platform/devicecontext.h"
#include "platform/rect.h"

namespace image {

// Draws the source rectangle of dib (bitmap pixels, origin at the picture's
// top-left corner) scaled into the destination rectangle of dc. False when dc
// is null, the object holds no block, a rectangle's width or height does not
// fit an int, or the drawing call fails.
bool BlitDib(platform::DeviceContext* dc, const platform::Rect& dest, const platform::Rect& src,
             const _TDIB& dib, platform::RasterOperation operation);

}  // namespace image
