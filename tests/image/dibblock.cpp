// The packed DIB format written out by hand, for feeding the code under test.
#include "dibblock.h"

#include <algorithm>
#include <cstdlib>

namespace testimage {

namespace {

// Stores the low 16 bits of v little-endian, low byte first: 0x1234 becomes 0x34, 0x12; higher
// bits are dropped by the casts.
void Put16(unsigned char* at, std::uint32_t v)
{
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}

// Two little-endian halves, so 0xF800 is written as 00 F8 00 00.
void Put32(unsigned char* at, std::uint32_t v)
{
    Put16(at, v);
    Put16(at + 2, v >> 16);
}

// Entries implied by a zero colour count: 2, 16 and 256 for 1, 4 and 8 bits, and no table for any
// other depth.
std::uint32_t DefaultColors(std::uint16_t bitCount)
{
    return bitCount == 1 ? 2 : bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;
}

// The two 16-bit and the two 32-bit encodings share a depth and differ only in compression and
// masks.
std::uint16_t BitCountOf(PixelEncoding encoding)
{
    switch (encoding) {
    case PixelEncoding::Indexed1: return 1;
    case PixelEncoding::Indexed4: return 4;
    case PixelEncoding::Indexed8: return 8;
    case PixelEncoding::Rgb555:
    case PixelEncoding::Rgb565Masks: return 16;
    case PixelEncoding::Bgr24: return 24;
    case PixelEncoding::Bgr32:
    case PixelEncoding::Rgb32Masks: return 32;
    }
    // A value outside the enum gives depth 0.
    return 0;
}

}  // namespace

// Sums the 40-byte header, 12 mask bytes only with compression 3, four bytes per table entry, and
// the rows, each padded to a multiple of four bytes. Example: width 3 at 24 bits gives (72 + 31) /
// 32 * 4 = 12 bytes a row, so height -2 yields 40 + 24 = 64.
std::uint64_t DibBlockSize(const DibFields& f)
{
    const std::uint64_t n = f.clrUsed != 0 ? f.clrUsed : DefaultColors(f.bitCount);
    const std::uint64_t stride = (std::uint64_t{f.bitCount} * static_cast<std::uint32_t>(f.width) + 31) / 32 * 4;
    // The absolute value lets a top-down (negative) height count the same rows as a bottom-up one.
    const std::uint64_t rows = static_cast<std::uint64_t>(std::llabs(f.height));
    return 40 + (f.compression == 3 ? 12 : 0) + 4 * n + stride * rows;
}

// Only size, width, height, planes (always 1), depth, compression and colour count are set; image
// size, resolution and important colours stay zero from the zeroed fill.
platform::GlobalMemoryBlock MakeDibBlock(const DibFields& f, std::uint64_t size)
{
    auto block = platform::GlobalMemoryBlock::Allocate(size != 0 ? size : DibBlockSize(f),
                                                       platform::GlobalMemoryBlock::Fill::Zeroed);
    // Staged locally so a block shorter than 40 bytes receives just the leading part of the
    // header.
    unsigned char header[40] = {};
    Put32(header, f.headerSize);
    Put32(header + 4, static_cast<std::uint32_t>(f.width));
    Put32(header + 8, static_cast<std::uint32_t>(f.height));
    Put16(header + 12, 1);
    Put16(header + 14, f.bitCount);
    Put32(header + 16, f.compression);
    Put32(header + 32, f.clrUsed);
    // The header is copied only when Lock yields a pointer, and the block is returned unlocked.
    if (unsigned char* at = block.Lock()) {
        std::copy_n(header, std::min<std::uint32_t>(40, block.Size()), at);
        block.Unlock();
    }
    return block;
}

platform::GlobalMemoryBlock EncodePicture(const Picture& picture, PixelEncoding encoding,
                                          bool topDown)
{
    // Distinct colours in order of first appearance; built for every encoding but written only for
    // the indexed ones.
    std::vector<std::uint32_t> palette;
    for (std::uint32_t c : picture.pixels) {
        if (std::find(palette.begin(), palette.end(), c) == palette.end())
            palette.push_back(c);
    }
    const bool indexed = encoding == PixelEncoding::Indexed1 || encoding == PixelEncoding::Indexed4 ||
                         encoding == PixelEncoding::Indexed8;
    const bool masks = encoding == PixelEncoding::Rgb565Masks || encoding == PixelEncoding::Rgb32Masks;
    DibFields f;
    f.width = picture.width;
    f.height = topDown ? -picture.height : picture.height;
    f.bitCount = BitCountOf(encoding);
    f.compression = masks ? 3 : 0;
    // The table holds exactly the picture's distinct colours, not the 2, 16 or 256 a zero count
    // would imply: a two-colour picture at 8 bits gets a two-entry table.
    f.clrUsed = indexed ? static_cast<std::uint32_t>(palette.size()) : 0;
    // The zero fill matters: indexed pixels are ORed into their bytes, and row padding and each
    // entry's fourth byte are never written.
    auto block = MakeDibBlock(f);
    unsigned char* dib = block.Lock();
    // Table, or rows when there is none, start right after the header and move 12 bytes further
    // when masks are written.
    unsigned char* table = dib + 40;
    if (encoding == PixelEncoding::Rgb565Masks) {
        Put32(dib + 40, 0xF800);
        Put32(dib + 44, 0x07E0);
        Put32(dib + 48, 0x001F);
        table += 12;
    } else if (encoding == PixelEncoding::Rgb32Masks) {
        // Red in the lowest byte and blue in the third, the reverse of the byte order Bgr32
        // writes.
        Put32(dib + 40, 0x0000FF);
        Put32(dib + 44, 0x00FF00);
        Put32(dib + 48, 0xFF0000);
        table += 12;
    }
    for (std::size_t i = 0; indexed && i < palette.size(); ++i) {
        // Entries are stored B, G, R.
        table[4 * i] = static_cast<unsigned char>(palette[i]);
        table[4 * i + 1] = static_cast<unsigned char>(palette[i] >> 8);
        table[4 * i + 2] = static_cast<unsigned char>(palette[i] >> 16);
    }
    unsigned char* bits = table + 4 * f.clrUsed;
    const std::size_t stride = (std::size_t{f.bitCount} * picture.width + 31) / 32 * 4;
    for (int y = 0; y < picture.height; ++y) {
        // Bottom-up storage puts the picture's top row last: with height 3, y = 0 goes to stored
        // row 2.
        unsigned char* row = bits + stride * static_cast<std::size_t>(topDown ? y : picture.height - 1 - y);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t c = picture.At(x, y);
            const std::uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            // Always found, since the palette was built from these same pixels.
            const auto index = static_cast<std::uint32_t>(
                std::find(palette.begin(), palette.end(), c) - palette.begin());
            switch (encoding) {
            case PixelEncoding::Indexed1:
                // Most significant bit first: x = 0 sets bit 7 of byte 0, x = 9 sets bit 6 of byte
                // 1.
                row[x / 8] |= static_cast<unsigned char>(index << (7 - x % 8));
                break;
            case PixelEncoding::Indexed4:
                // Even x takes the high nibble, odd x the low one.
                row[x / 2] |= static_cast<unsigned char>(index << (x % 2 == 0 ? 4 : 0));
                break;
            case PixelEncoding::Indexed8:
                row[x] = static_cast<unsigned char>(index);
                break;
            case PixelEncoding::Rgb555:
                // Keeps the top five bits of each channel: red 0xFF becomes 31 << 10 = 0x7C00.
                Put16(row + 2 * x, (r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
                break;
            case PixelEncoding::Rgb565Masks:
                // Green keeps six bits, so 0xFF gives 63 << 5 = 0x07E0, matching its mask.
                Put16(row + 2 * x, (r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
                break;
            case PixelEncoding::Bgr24:
                row[3 * x] = static_cast<unsigned char>(b);
                row[3 * x + 1] = static_cast<unsigned char>(g);
                row[3 * x + 2] = static_cast<unsigned char>(r);
                break;
            case PixelEncoding::Bgr32:
                // In memory B, G, R, 0, the default 32-bit layout.
                Put32(row + 4 * x, r << 16 | g << 8 | b);
                break;
            case PixelEncoding::Rgb32Masks:
                // In memory R, G, B, 0, as the red-low masks describe.
                Put32(row + 4 * x, b << 16 | g << 8 | r);
                break;
            }
        }
    }
    block.Unlock();
    return block;
}

}  // namespace testimage
