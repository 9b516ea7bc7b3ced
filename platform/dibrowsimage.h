// The pixel rows of a packed DIB as a QImage, for drawing. The image shows the
// rows in stored order: a bottom-up DIB (positive height) comes out upside down
// and the caller flips it when drawing.
//
// 1-, 8- and 24-bit rows are wrapped where they lie, not copied: the image then
// refers to `bits` and must not outlive them. 4-, 16- and 32-bit rows (with or
// without colour masks) are converted into a new 32-bit image. Colour-table
// indices beyond the table's entries show as black.
//
// Limits: the header must be the 40-byte one; the result is a null image for a
// width below 1, a height of 0, a depth other than 1, 4, 8, 16, 24 or 32, a
// compression other than plain rows or (at 16 and 32 bits) colour masks, and
// for an image Qt cannot hold.
#pragma once

#include <QImage>

namespace platform {

// info: the block's first byte (the information header, then masks and table);
// bits: the first stored row.
QImage DibRowsImage(const unsigned char* info, const unsigned char* bits);

}  // namespace platform
