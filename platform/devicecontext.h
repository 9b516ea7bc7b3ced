// The device context: a thin wrapper around an active QPainter that offers the
// drawing calls the program's painting code uses. It does not own the painter.
//
// StretchDibBits copies a rectangle of a packed DIB scaled into a destination
// rectangle, using the painter's current transformation and render hints (the
// stretching mode is the painter's, and is not changed). Colour-table entries
// are colours; no palette is involved.
#pragma once

#include <cstdint>

class QPainter;

namespace platform {

enum class RasterOperation : std::uint32_t {
    SourceCopy,  // the destination becomes the source
};

class DeviceContext {
public:
    explicit DeviceContext(QPainter& painter) : m_painter(painter) {}

    QPainter& Painter() const { return m_painter; }

    // Draws the source rectangle (bitmap pixels, origin at the picture's top-left
    // corner, whichever way the rows are stored) into the destination rectangle
    // (device coordinates). Bottom-up and top-down DIBs both come out the right
    // way up. info: the block's first byte; bits: its first stored row.
    // Returns the number of source rows drawn, 0 on failure: painter not active,
    // an extent below 1, an operation other than SourceCopy, or a DIB that
    // DibRowsImage cannot show.
    int StretchDibBits(int xDest, int yDest, int destWidth, int destHeight,
                       int xSrc, int ySrc, int srcWidth, int srcHeight,
                       const unsigned char* bits, const unsigned char* info,
                       RasterOperation operation);

private:
    QPainter& m_painter;
};

}  // namespace platform
