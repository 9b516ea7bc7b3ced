// The packed device-independent bitmap as bytes: the 40-byte information header
// read and written field by field in little-endian order, and the arithmetic of
// rows and colour tables that every reader of such a block shares. Row and size
// arithmetic is done in 64 bits so that no width, height or depth can wrap it.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint32_t kDibInfoHeaderSize = 40;
inline constexpr std::uint32_t kDibMaskBytes = 12;        // red, green, blue masks
inline constexpr std::uint32_t kDibColorEntrySize = 4;    // blue, green, red, 0
inline constexpr std::uint32_t kDibPlainRows = 0;         // no masks
inline constexpr std::uint32_t kDibBitFields = 3;         // masks follow the header
inline constexpr std::uint32_t kDefaultPelsPerMeter = 2953;  // 75 dots per inch

struct DibInfoHeader {
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // positive: the first stored row is the picture's bottom row
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::uint32_t biXPelsPerMeter = 0;
    std::uint32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

inline std::uint16_t ReadLittleEndian16(const unsigned char* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline std::uint32_t ReadLittleEndian32(const unsigned char* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

inline void WriteLittleEndian16(unsigned char* at, std::uint16_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

inline void WriteLittleEndian32(unsigned char* at, std::uint32_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
    at[2] = static_cast<unsigned char>(value >> 16);
    at[3] = static_cast<unsigned char>(value >> 24);
}

// Reads the 40 header bytes at `at`.
DibInfoHeader ReadDibInfoHeader(const unsigned char* at);

// Writes the 40 header bytes to `at`.
void WriteDibInfoHeader(unsigned char* at, const DibInfoHeader& header);

// Bytes per stored row: bits rounded up to whole 32-bit words.
inline constexpr std::uint64_t DibRowStride(std::uint32_t bitCount, std::uint32_t width)
{
    return (static_cast<std::uint64_t>(bitCount) * width + 31) / 32 * 4;
}

// Colour-table length a depth has when the header gives no count: 2, 16 or 256
// for 1, 4 or 8 bits per pixel, else 0.
inline constexpr int DibDefaultColorCount(int bitCount)
{
    switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// Entries in the block's colour table: biClrUsed, or the depth's default when it is 0.
inline constexpr std::uint32_t DibColorTableEntries(const DibInfoHeader& header)
{
    return header.biClrUsed != 0 ? header.biClrUsed
                                 : static_cast<std::uint32_t>(DibDefaultColorCount(header.biBitCount));
}

// Offset of the colour table from the start of the block: after the masks when present.
inline constexpr std::uint32_t DibColorTableOffset(const DibInfoHeader& header)
{
    return kDibInfoHeaderSize + (header.biCompression == kDibBitFields ? kDibMaskBytes : 0);
}

}  // namespace platform
