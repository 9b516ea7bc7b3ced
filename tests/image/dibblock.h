// Packed DIB blocks built byte by byte for the image tests, independently of
// the code under test: a header from a few fields, and blocks whose pixels
// encode a small picture in each depth the system draws.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/globalmemoryblock.h"

namespace testimage {

struct DibFields {
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t headerSize = 40;
};

// Bytes of a block for these fields: header, masks with compression 3, table, rows.
std::uint64_t DibBlockSize(const DibFields& fields);

// A zero-filled, unlocked block of `size` bytes (DibBlockSize when 0) whose
// first bytes hold the header for these fields (as much of it as fits).
platform::GlobalMemoryBlock MakeDibBlock(const DibFields& fields, std::uint64_t size = 0);

// 0xRRGGBB colours of a picture, row by row from the top.
struct Picture {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// How a picture is stored in a block.
enum class PixelEncoding {
    Indexed1, Indexed4, Indexed8,  // palette = the picture's distinct colours, in order of appearance
    Rgb555, Rgb565Masks,           // 16 bits, default masks / masks 0xF800 0x07E0 0x001F
    Bgr24,
    Bgr32, Rgb32Masks,             // 32 bits, default masks / masks red 0xFF green 0xFF00 blue 0xFF0000
};

// A block holding the picture, bottom-up or top-down (negative height).
platform::GlobalMemoryBlock EncodePicture(const Picture& picture, PixelEncoding encoding,
                                          bool topDown);

}  // namespace testimage
