// Bitmap files built byte by byte for the bitmap-file tests, the benchmark and
// the fuzz seeds, independently of the code under test: file and information
// headers from a few fields, colour tables, OS/2 bitmap arrays, and a simple
// 8-bit run-length encoder.
#pragma once

#include <cstdint>
#include <vector>

namespace testimage {

using Bytes = std::vector<unsigned char>;

void Append16(Bytes& bytes, std::uint32_t value);
void Append32(Bytes& bytes, std::uint32_t value);

struct BmpHeader {
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t headerSize = 40;    // 12: the core header, 16-bit width and height
    std::uint32_t xPelsPerMeter = 0;
    std::uint32_t yPelsPerMeter = 0;
    std::uint32_t imageSize = 0;
};

// "BM", the information header (its fields as far as headerSize reaches, zeros
// after them), then afterHeader (masks, colour table: as the file stores them),
// then pixels. The pixel-data offset points at pixels.
Bytes BmpFile(const BmpHeader& header, const Bytes& afterHeader, const Bytes& pixels);

// Colour-table bytes for 0xRRGGBB colours: blue, green, red, and a 0 when
// entrySize is 4.
Bytes ColorTableBytes(const std::vector<std::uint32_t>& colours, int entrySize = 4);

// An OS/2 bitmap array with these files as its members, in order; each
// member's pixel-data offset is moved by where the member lands.
Bytes BitmapArray(const std::vector<Bytes>& members);

// A packed DIB block's bytes with a file header in front: a file whose
// pixel-data offset follows the block's header, masks and table.
Bytes BmpFileFromBlock(const Bytes& block);

// 8-bit run-length data for stored rows of colour indices (first stored row
// first): runs of equal bytes, literal runs between them, an end of line after
// each row and the end of bitmap at the end.
Bytes EncodeRle8(const std::vector<Bytes>& storedRows);

}  // namespace testimage
