/*
 * Checks that image::BlitDib draws a DIB onto a Qt canvas through a DeviceContext wrapped around a
 * QPainter. It covers every pixel encoding in both row orders, at its own size and stretched, and
 * a source rectangle counted from the picture's top. It also covers the inputs for which the blit
 * draws nothing and returns false. Pictures come from testimage::EncodePicture, are drawn with
 * Blit onto a grey canvas from Canvas, and are read back pixel by pixel, compared as colour names
 * through Hex. One further check confirms that platform::DibRowsImage wraps the DIB's own rows
 * rather than copying them.
 */
#include <cstdint>
#include <string>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "dibblock.h"
#include "image/blitdib.h"
#include "image/dib.h"
#include "platform/devicecontext.h"
#include "platform/dibrowsimage.h"

namespace {

using image::_TDIB;
using platform::DeviceContext;
using platform::RasterOperation;
using platform::Rect;
using testimage::PixelEncoding;
using testimage::Picture;

// Colours are 0xRRGGBB with no alpha, so every expectation ORs in 0xFF000000 before it is compared
// with a canvas pixel.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kYellow = 0xFFFF00;
// Opaque mid-grey matches none of the picture colours, so any pixel the blit leaves untouched can
// be told apart.
constexpr QRgb kBackground = 0xFF808080;

// Three by two pixels, every one different, so that a flip or a mirror shows.
const Picture kSixColours{3, 2, {kRed, kGreen, kBlue, kWhite, kBlack, kYellow}};
// Only two distinct colours, so the 1-bit encoding with its two-entry table can hold it; rows
// {red, blue, blue} and {blue, blue, red} still show a flip or a mirror.
const Picture kTwoColours{3, 2, {kRed, kBlue, kBlue, kBlue, kBlue, kRed}};

QImage Canvas(int width, int height)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(kBackground);
    return canvas;
}

bool Blit(QImage& canvas, const _TDIB& dib, const Rect& dest, const Rect& src)
{
    // The painter lives only for this call, so its painting has ended by the time the caller reads
    // pixels.
    QPainter painter(&canvas);
    DeviceContext dc(painter);
    return image::BlitDib(&dc, dest, src, dib, RasterOperation::SourceCopy);
}

std::string Hex(QRgb colour)
{
    // QColor built from a QRgb ignores the alpha and name() gives "#rrggbb", so failures print
    // readable colours and alpha never takes part in the comparison.
    return QColor(colour).name().toStdString();
}

struct FormatCase {
    const char* name;
    PixelEncoding encoding;
    const Picture* picture;
};

// Each encoding is paired with the picture it can carry; only the 1-bit entry needs kTwoColours.
const FormatCase kFormats[] = {
    {"1 bit", PixelEncoding::Indexed1, &kTwoColours},
    {"4 bits", PixelEncoding::Indexed4, &kSixColours},
    {"8 bits", PixelEncoding::Indexed8, &kSixColours},
    {"16 bits 5-5-5", PixelEncoding::Rgb555, &kSixColours},
    {"16 bits 5-6-5 masks", PixelEncoding::Rgb565Masks, &kSixColours},
    {"24 bits", PixelEncoding::Bgr24, &kSixColours},
    {"32 bits", PixelEncoding::Bgr32, &kSixColours},
    {"32 bits with masks", PixelEncoding::Rgb32Masks, &kSixColours},
};

TEST(BlitDib, DrawsEveryDepthTheRightWayUpBothRowOrders)
{
    for (const auto& f : kFormats) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (topDown ? ", top-down" : ", bottom-up"));
            const Picture& picture = *f.picture;
            const _TDIB dib(testimage::EncodePicture(picture, f.encoding, topDown));
            ASSERT_TRUE(dib.m_hDib);

            QImage same = Canvas(3, 2);
            ASSERT_TRUE(Blit(same, dib, {0, 0, 3, 2}, {0, 0, 3, 2}));
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 3; ++x)
                    EXPECT_EQ(Hex(same.pixel(x, y)), Hex(0xFF000000 | picture.At(x, y))) << x << "," << y;
            }

            // Stretched over a banner-sized area: each corner shows its corner pixel.
            QImage banner = Canvas(79, 550);
            // 3 by 2 pixels stretched to 79 by 550 makes each source pixel roughly 26 by 275;
            // checking all four corners shows that neither axis is flipped.
            ASSERT_TRUE(Blit(banner, dib, {0, 0, 79, 550}, {0, 0, 3, 2}));
            EXPECT_EQ(Hex(banner.pixel(0, 0)), Hex(0xFF000000 | picture.At(0, 0)));
            EXPECT_EQ(Hex(banner.pixel(78, 0)), Hex(0xFF000000 | picture.At(2, 0)));
            EXPECT_EQ(Hex(banner.pixel(0, 549)), Hex(0xFF000000 | picture.At(0, 1)));
            EXPECT_EQ(Hex(banner.pixel(78, 549)), Hex(0xFF000000 | picture.At(2, 1)));
        }
    }
}

TEST(BlitDib, SourceRectangleCountsFromThePictureTop)
{
    for (bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
        const _TDIB dib(testimage::EncodePicture(kSixColours, PixelEncoding::Bgr24, topDown));
        // The right two pixels of the bottom row, doubled, at (10, 20).
        QImage canvas = Canvas(20, 30);
        // Rectangles read as left, top, right, bottom. Source {1, 1, 3, 2} is columns 1 and 2 of
        // row 1 (black, yellow), and destination {10, 20, 14, 22} is 4 by 2, so each source pixel
        // becomes a 2 by 2 block.
        ASSERT_TRUE(Blit(canvas, dib, {10, 20, 14, 22}, {1, 1, 3, 2}));
        EXPECT_EQ(Hex(canvas.pixel(10, 20)), Hex(0xFF000000 | kBlack));
        EXPECT_EQ(Hex(canvas.pixel(11, 21)), Hex(0xFF000000 | kBlack));
        EXPECT_EQ(Hex(canvas.pixel(12, 20)), Hex(0xFF000000 | kYellow));
        EXPECT_EQ(Hex(canvas.pixel(13, 21)), Hex(0xFF000000 | kYellow));
        // The four probes sit just left of, right of, below and above the destination.
        EXPECT_EQ(canvas.pixel(9, 20), kBackground) << "nothing outside the destination";
        EXPECT_EQ(canvas.pixel(14, 21), kBackground);
        EXPECT_EQ(canvas.pixel(10, 22), kBackground);
        EXPECT_EQ(canvas.pixel(10, 19), kBackground);
    }
}

TEST(BlitDib, EightAndTwentyFourBitRowsAreDrawnWhereTheyLie)
{
    for (auto encoding : {PixelEncoding::Indexed1, PixelEncoding::Indexed8, PixelEncoding::Bgr24}) {
        const _TDIB dib(testimage::EncodePicture(kTwoColours, encoding, false));
        // For a 3-pixel-wide picture, 1, 8 and 24 bits give rows of 4, 4 and 12 bytes; the QImage
        // must start at m_pBits and use that same line length.
        const QImage rows = platform::DibRowsImage(dib.m_pInfo, dib.m_pBits);
        ASSERT_FALSE(rows.isNull());
        EXPECT_EQ(rows.constBits(), dib.m_pBits) << "wrapped, not copied";
        EXPECT_EQ(rows.bytesPerLine(), static_cast<qsizetype>(dib.RowStride()));
    }
}

TEST(BlitDib, NothingToDrawGivesFalse)
{
    const _TDIB picture(testimage::EncodePicture(kSixColours, PixelEncoding::Bgr24, false));
    const _TDIB empty{platform::GlobalMemoryBlock()};
    // Fields are width, height, bit count, compression, colours used. Here 2 bits per pixel, and
    // compression 3 at 8 bits, are forms the blit turns down.
    const _TDIB twoBits(testimage::MakeDibBlock({4, 4, 2, 0, 0}));
    const _TDIB maskedEightBits(testimage::MakeDibBlock({4, 4, 8, 3, 0}));
    // A 40-byte block holds the header and nothing else.
    const _TDIB zeroWidth(testimage::MakeDibBlock({0, 4, 24, 0, 0}, 40));
    ASSERT_TRUE(twoBits.m_hDib);
    ASSERT_TRUE(maskedEightBits.m_hDib);
    ASSERT_TRUE(zeroWidth.m_hDib);

    // For the last case, right minus left is 2147483647 minus INT32_MIN, which is 4294967295 and
    // fits no int. The case before it has a zero-width destination.
    struct { const char* name; const _TDIB* dib; Rect dest; } cases[] = {
        {"empty object", &empty, {0, 0, 3, 2}},
        {"2 bits per pixel", &twoBits, {0, 0, 3, 2}},
        {"masks at 8 bits", &maskedEightBits, {0, 0, 3, 2}},
        {"zero width", &zeroWidth, {0, 0, 3, 2}},
        {"empty destination", &picture, {5, 5, 5, 7}},
        {"destination extent beyond int", &picture, {-2147483647 - 1, 0, 2147483647, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage canvas = Canvas(3, 2);
        EXPECT_FALSE(Blit(canvas, *c.dib, c.dest, {0, 0, 3, 2}));
        // Each refusal must also leave the canvas untouched.
        EXPECT_EQ(canvas.pixel(0, 0), kBackground);
    }
    EXPECT_FALSE(image::BlitDib(nullptr, {0, 0, 3, 2}, {0, 0, 3, 2}, picture, RasterOperation::SourceCopy))
        << "no device context";
    // A default-constructed QPainter has no device, so it is not active.
    QPainter inactive;
    DeviceContext dc(inactive);
    EXPECT_FALSE(image::BlitDib(&dc, {0, 0, 3, 2}, {0, 0, 3, 2}, picture, RasterOperation::SourceCopy))
        << "painter not active";
}

}  // namespace
