/*
 * Draws a 2x2, 24-bit bitmap, loaded from file bytes held in memory, onto a black QImage through
 * DeviceContext and BlitDib. A negative height must put the first stored row at the top, and a
 * positive one must put it at the bottom.
 */
#include <cstdint>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "bitmapfixture.h"
#include "bmpfilebytes.h"
#include "image/blitdib.h"
#include "platform/devicecontext.h"

namespace {

using testimage::Bytes;

// Draws a loaded 2x2 picture whose stored rows are red-green, then blue-white.
QImage Drawn(std::int32_t height)
{
    // Each row is two pixels of blue, green and red bytes, padded from 6 to 8 bytes: 0,0,255 is
    // red and 0,255,0 green, then 255,0,0 blue and 255,255,255 white.
    const Bytes rows = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    const testimage::Loaded loaded =
        testimage::LoadBytes(testimage::BmpFile({.width = 2, .height = height, .bitCount = 24}, {}, rows));
    EXPECT_EQ(loaded.status, 0);
    // The black fill makes any pixel the blit missed show up as a wrong colour.
    QImage canvas(2, 2, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    platform::DeviceContext dc(painter);
    // The source and destination rectangles are the same 2x2 area, so no pixel is scaled.
    EXPECT_TRUE(image::BlitDib(&dc, {0, 0, 2, 2}, {0, 0, 2, 2}, *loaded, platform::RasterOperation::SourceCopy));
    return canvas;
}

TEST(BitmapFileDrawing, TopDownFilesAreDrawnTheRightWayUp)
{
    const QImage topDown = Drawn(-2);
    EXPECT_EQ(topDown.pixel(0, 0), qRgb(255, 0, 0)) << "the first stored row is the top row";
    EXPECT_EQ(topDown.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(topDown.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(topDown.pixel(1, 1), qRgb(255, 255, 255));

    const QImage bottomUp = Drawn(2);
    EXPECT_EQ(bottomUp.pixel(0, 1), qRgb(255, 0, 0)) << "the first stored row is the bottom row";
    EXPECT_EQ(bottomUp.pixel(0, 0), qRgb(0, 0, 255));
}

}  // namespace
