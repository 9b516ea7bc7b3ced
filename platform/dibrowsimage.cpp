// Wrapping and converting DIB rows for QPainter. Qt's Mono format packs pixels
// from the most significant bit like the DIB, Indexed8 is the 8-bit DIB with its
// table, and BGR888 keeps the DIB's blue-green-red byte order, so those rows are
// used in place.
#include "platform/dibrowsimage.h"

#include <QList>
#include <QRgb>

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/dibformat.h"

namespace platform {

namespace {

// The colour table as Qt colours, cut or padded with black to 2^bitCount entries.
QList<QRgb> ColorTable(const unsigned char* info, const DibInfoHeader& header)
{
    // The full index range of the depth; only 1-, 4- and 8-bit blocks get here, so the shift gives
    // 2, 16 or 256.
    const std::uint32_t length = 1u << header.biBitCount;
    const std::uint32_t entries = DibColorTableEntries(header);
    const unsigned char* entry = info + DibColorTableOffset(header);
    QList<QRgb> table(static_cast<qsizetype>(length), qRgb(0, 0, 0));
    // Entries beyond biClrUsed stay black, a count above the length is cut off, and each entry is
    // stored blue, green, red.
    for (std::uint32_t i = 0; i < length && i < entries; ++i, entry += kDibColorEntrySize)
        table[i] = qRgb(entry[2], entry[1], entry[0]);
    return table;
}

struct ChannelMasks {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
};

ChannelMasks MasksOf(const unsigned char* info, const DibInfoHeader& header)
{
    // The masks sit right after the 40-byte header, the same bytes that DibColorTableOffset skips.
    if (header.biCompression == kDibBitFields) {
        const unsigned char* masks = info + kDibInfoHeaderSize;
        return {ReadLittleEndian32(masks), ReadLittleEndian32(masks + 4),
                ReadLittleEndian32(masks + 8)};
    }
    // Without masks, 16-bit pixels are 5-5-5 and 32-bit pixels use their low three bytes.
    if (header.biBitCount == 16)
        return {0x7C00, 0x03E0, 0x001F};  // five bits per channel
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

// The masked bits of pixel scaled to 0..255, rounding to nearest.
int Channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    // Moves the field down to bit 0 and scales it by its maximum; mask 0x03E0 with a field value
    // of 16 gives (16 * 255 + 15) / 31 = 132.
    const int shift = std::countr_zero(mask);
    const std::uint64_t top = mask >> shift;
    const std::uint64_t value = (pixel & mask) >> shift;
    return static_cast<int>((value * 255 + top / 2) / top);
}

QImage ConvertedRows(const unsigned char* info, const unsigned char* bits,
                     const DibInfoHeader& header, int width, int rows, std::uint64_t stride)
{
    // For huge sizes the allocation can fail, and the null image returned makes StretchDibBits
    // report failure.
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const QList<QRgb> table =
        header.biBitCount == 4 ? ColorTable(info, header) : QList<QRgb>();
    const ChannelMasks masks = MasksOf(info, header);
    for (int y = 0; y < rows; ++y) {
        // Rows are taken in stored order; turning bottom-up blocks the right way up is left to the
        // caller.
        const unsigned char* in = bits + static_cast<std::uint64_t>(y) * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (header.biBitCount == 4) {
                // The high nibble is the left pixel: for byte 0x3A, even x takes index 3 and odd x
                // takes index 10.
                const unsigned char pair = in[x / 2];
                out[x] = table[x % 2 == 0 ? pair >> 4 : pair & 0x0F];
                continue;
            }
            // Only 16- and 32-bit pixels reach this point, read little-endian at 2 or 4 bytes
            // each.
            const std::uint32_t pixel =
                header.biBitCount == 16 ? ReadLittleEndian16(in + 2 * static_cast<std::size_t>(x))
                                        : ReadLittleEndian32(in + 4 * static_cast<std::size_t>(x));
            out[x] = qRgb(Channel(pixel, masks.red), Channel(pixel, masks.green),
                          Channel(pixel, masks.blue));
        }
    }
    return image;
}

// Accepts only uncompressed rows, plus masked rows at 16 and 32 bits; anything else makes
// DibRowsImage return a null image.
bool IsDrawableFormat(const DibInfoHeader& header)
{
    switch (header.biBitCount) {
    case 1: case 4: case 8: case 24:
        return header.biCompression == kDibPlainRows;
    case 16: case 32:
        return header.biCompression == kDibPlainRows || header.biCompression == kDibBitFields;
    default:
        return false;
    }
}

}  // namespace

QImage DibRowsImage(const unsigned char* info, const unsigned char* bits)
{
    if (info == nullptr || bits == nullptr)
        return {};
    const DibInfoHeader header = ReadDibInfoHeader(info);
    // 64-bit, so negating the lowest 32-bit height cannot overflow.
    const std::int64_t rows = header.biHeight < 0 ? -static_cast<std::int64_t>(header.biHeight)
                                                  : header.biHeight;
    // Only the 40-byte header is accepted, because ColorTable and MasksOf expect their data
    // directly after it.
    if (header.biSize != kDibInfoHeaderSize || header.biWidth < 1 || rows < 1 ||
        rows > std::numeric_limits<int>::max() || !IsDrawableFormat(header))
        return {};
    const int width = header.biWidth;
    const int height = static_cast<int>(rows);
    // A 1-bit row 33 pixels wide takes (33 + 31) / 32 * 4 = 8 bytes.
    const std::uint64_t stride = DibRowStride(header.biBitCount, static_cast<std::uint32_t>(width));
    if (stride > static_cast<std::uint64_t>(std::numeric_limits<qsizetype>::max()))
        return {};
    const auto bytesPerLine = static_cast<qsizetype>(stride);

    switch (header.biBitCount) {
    case 1: {
        // These images wrap `bits` without copying, so the block must outlive the returned QImage
        // and every copy of it.
        QImage image(bits, width, height, bytesPerLine, QImage::Format_Mono);
        image.setColorTable(ColorTable(info, header));
        return image;
    }
    case 8: {
        QImage image(bits, width, height, bytesPerLine, QImage::Format_Indexed8);
        image.setColorTable(ColorTable(info, header));
        return image;
    }
    case 24:
        return QImage(bits, width, height, bytesPerLine, QImage::Format_BGR888);
    default:
        // 4, 16 and 32 bits have no matching Qt layout and are converted into a new RGB32 image.
        return ConvertedRows(info, bits, header, width, height, stride);
    }
}

}  // namespace platform
