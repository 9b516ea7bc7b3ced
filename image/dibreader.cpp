// Reading Windows and OS/2 bitmap files into _TDIB: the file header (found
// through the chain of an OS/2 bitmap array when the file starts with "BA"),
// the 12-byte core header or an information header, the colour table and the
// pixel rows, plain or run-length compressed.
//
// Every header field is read little-endian, field by field, from a zeroed
// buffer, so that a file that ends inside a header reads as zeros there. A
// position in the stream that cannot be reached reads as the end of the data.
// Sizes come from ComputeSizes, which refuses any that do not fit 32 bits.
//
// Choices where the format leaves room:
// - Information headers of 108 and 124 bytes (later Windows versions) are read
//   like the 40-byte one for the fields they share: the stream is left after
//   those 40 bytes, where these headers keep their colour masks, and the table
//   follows the whole header.
// - OS/2 information headers of other accepted sizes (16 to 64 bytes) have
//   4-byte table entries after the header and their compression is honoured;
//   only the 12-byte core header has 3-byte entries and plain rows.
// - Rows stored top-down (negative height) are kept so, with the negative
//   height; run-length data with a negative height is refused (5).
// - In the OS/2 headers compression 3 means Huffman 1D, not colour masks,
//   and gives 15. The 52- and 56-byte headers, which later Windows versions
//   also write with their masks after the first 40 bytes, keep compression 3
//   as masks.
// - The colour count is trusted only as far as it can be used: at 1, 4 and 8
//   bits a count above 2, 16 or 256 is cut to that (the rows cannot index
//   more entries); at 16 bits and more the table is not used for drawing, and
//   a count is kept only when its table fits between the header and the pixel
//   data, else it is dropped to 0.
// - A negative width is refused like a width of 0 (6); a size that does not
//   fit 32 bits gives 1, as no such block can be had.
// - Short reads of the colour table and of run-length data are not reported;
//   the bytes that did not arrive are 0, never what the heap held before (the
//   loaders' blocks are zero-filled). Plain rows that end early give 7, also
//   after the 12-byte core header.
#include "image/dib.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "image/bitmapoptions.h"
#include "image/bitmapstatus.h"
#include "image/bufferedbytereader.h"
#include "image/invertbytes.h"
#include "image/rledecoder.h"
#include "platform/dibformat.h"

namespace image {

namespace {

using platform::FileStream;
using platform::ReadLittleEndian16;
using platform::ReadLittleEndian32;
using platform::SeekOrigin;

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kArrayEntrySize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kCoreColorEntrySize = 3;
constexpr std::uint32_t kLaterHeaderV4Size = 108;
constexpr std::uint32_t kLaterHeaderV5Size = 124;
constexpr std::uint32_t kLongestOs2HeaderSize = 64;
constexpr std::uint32_t kRunLength8 = 1;
constexpr std::uint32_t kRunLength4 = 2;
constexpr std::int16_t kCoreHeaderKind = 1;
constexpr std::int16_t kInfoHeaderKind = 2;

bool IsSignature(const unsigned char* signature, const char (&expected)[3])
{
    return signature[0] == static_cast<unsigned char>(expected[0]) &&
           signature[1] == static_cast<unsigned char>(expected[1]);
}

bool SeekTo(FileStream& file, std::uint64_t position)
{
    return position <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) &&
           file.Seek(static_cast<std::int64_t>(position), SeekOrigin::Start) >= 0;
}

// Reads count bytes; those that do not arrive are set to 0. Returns how many arrived.
std::size_t ReadOrZero(FileStream& file, unsigned char* buffer, std::size_t count)
{
    const std::size_t got = file.Read(buffer, count);
    if (got < count)
        std::memset(buffer + got, 0, count - got);
    return got;
}

std::size_t ReadAtOrZero(FileStream& file, std::uint64_t position, unsigned char* buffer,
                         std::size_t count)
{
    if (!SeekTo(file, position)) {
        std::memset(buffer, 0, count);
        return 0;
    }
    return ReadOrZero(file, buffer, count);
}

// The stream offsets kept in 32-bit signed fields are offsets from 0 to 2^32 - 1.
std::uint64_t AsOffset(std::int32_t field)
{
    return static_cast<std::uint32_t>(field);
}

std::int32_t AsOffsetField(std::uint64_t offset)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(offset));
}

bool IsLaterHeader(std::uint32_t size)
{
    return size == kLaterHeaderV4Size || size == kLaterHeaderV5Size;
}

// Header sizes that Windows writes: 40, its 52- and 56-byte extensions and the later ones.
bool IsWindowsHeaderSize(std::uint32_t size)
{
    return size == platform::kDibInfoHeaderSize || size == 52 || size == 56 || IsLaterHeader(size);
}

bool IsInformationHeader(std::uint32_t size)
{
    const bool os2Sizes = size >= 16 && size <= kLongestOs2HeaderSize &&
                          (size % 4 == 0 || size == 42 || size == 46);
    return os2Sizes || IsLaterHeader(size);
}

// Walks the chain of a bitmap array to member `index` and reads the signature
// that follows that member's 14-byte entry. A chain that runs in a circle
// would make a large index walk for ever: the walk notices the circle (by
// Brent's method, without memory) and goes round it only as often as needed.
int FindArrayMember(FileStream& file, std::int32_t index, unsigned char* signature)
{
    std::uint64_t entry = 0;
    std::uint64_t remaining = index > 0 ? static_cast<std::uint64_t>(index) : 0;
    std::uint64_t checkpoint = entry;
    std::uint64_t power = 1;
    std::uint64_t stepsSinceCheckpoint = 0;
    bool circleFound = false;
    while (remaining > 0) {
        unsigned char link[8];  // entry size (ignored), offset of the next entry
        ReadAtOrZero(file, entry + 2, link, sizeof link);
        const std::uint32_t next = ReadLittleEndian32(link + 4);
        if (next == 0)
            return kBitmapNoSuchMember;
        unsigned char nextSignature[2];
        ReadAtOrZero(file, next, nextSignature, sizeof nextSignature);
        if (!IsSignature(nextSignature, "BA"))
            return kBitmapNotBitmap;
        entry = next;
        --remaining;
        if (circleFound)
            continue;
        ++stepsSinceCheckpoint;
        if (entry == checkpoint) {
            remaining %= stepsSinceCheckpoint;
            circleFound = true;
        } else if (stepsSinceCheckpoint == power) {
            checkpoint = entry;
            power *= 2;
            stepsSinceCheckpoint = 0;
        }
    }
    ReadAtOrZero(file, entry + kArrayEntrySize, signature, 2);
    return kBitmapOk;
}

int SizesOrNoMemory(_TDIB& dib)
{
    return dib.ComputeSizes() ? kBitmapOk : kBitmapNoMemory;
}

int ReadCoreHeader(_TDIB& dib, FileStream& file)
{
    unsigned char h[kCoreHeaderSize - 4];
    ReadOrZero(file, h, sizeof h);
    const std::uint16_t width = ReadLittleEndian16(h);
    const std::uint16_t height = ReadLittleEndian16(h + 2);
    const std::uint16_t planes = ReadLittleEndian16(h + 4);
    const std::uint16_t bitCount = ReadLittleEndian16(h + 6);
    if (width == 0 || height == 0)
        return kBitmapEmpty;
    if (planes != 1)
        return kBitmapBadPlanes;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
        return kBitmapBadBitCount;
    dib.m_nWidth = width;
    dib.m_nHeight = height;
    dib.m_nBitCount = bitCount;
    dib.m_bInfoHeader = false;
    dib.m_nHeaderKind = kCoreHeaderKind;
    dib.m_nCompression = platform::kDibPlainRows;
    dib.m_nColors = TBitmap_Base::ColorCount(bitCount);
    dib.m_bHasMasks = false;
    return SizesOrNoMemory(dib);
}

// The colour count to build the block with, from the file's count (0: the
// default) and the bytes that lie between the header's end and the pixel data.
std::uint64_t UsableColorCount(std::uint64_t fileCount, std::uint16_t bitCount, std::uint64_t tableRoom)
{
    const auto depthColors = static_cast<std::uint64_t>(TBitmap_Base::ColorCount(bitCount));
    if (depthColors != 0)
        return fileCount == 0 || fileCount > depthColors ? depthColors : fileCount;
    return fileCount <= tableRoom / platform::kDibColorEntrySize ? fileCount : 0;
}

int ReadInformationHeader(_TDIB& dib, FileStream& file)
{
    // The later headers are read as far as the 40-byte one reaches.
    const std::uint32_t reach = IsLaterHeader(dib.m_nHeaderSize) ? platform::kDibInfoHeaderSize
                                                                 : dib.m_nHeaderSize;
    unsigned char h[kLongestOs2HeaderSize - 4];  // header bytes 4 to 63
    ReadOrZero(file, h, reach - 4);
    std::memset(h + (reach - 4), 0, sizeof h - (reach - 4));
    const auto width = static_cast<std::int32_t>(ReadLittleEndian32(h));
    const auto height = static_cast<std::int32_t>(ReadLittleEndian32(h + 4));
    const std::uint16_t planes = ReadLittleEndian16(h + 8);
    const std::uint16_t bitCount = ReadLittleEndian16(h + 10);
    const std::uint32_t compression = reach > 16 ? ReadLittleEndian32(h + 12) : 0;
    const std::uint32_t xPels = reach > 24 ? ReadLittleEndian32(h + 20) : 0;
    const std::uint32_t yPels = reach > 28 ? ReadLittleEndian32(h + 24) : 0;
    const std::uint64_t fileColors = reach > 32 ? ReadLittleEndian32(h + 28) : 0;

    if (width == 0 || height == 0)
        return kBitmapEmpty;
    if (planes != 1)
        return kBitmapBadPlanes;
    switch (bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32:
        break;
    default:
        return kBitmapBadBitCount;
    }
    if (width < 0)
        return kBitmapEmpty;
    if ((compression == kRunLength8 || compression == kRunLength4) && height < 0)
        return kBitmapNotBitmap;
    if (compression == platform::kDibBitFields && !IsWindowsHeaderSize(dib.m_nHeaderSize))
        return kBitmapBadCompression;  // OS/2's Huffman 1D
    const std::uint64_t headerEnd = AsOffset(dib.m_nFileStart) + kFileHeaderSize + dib.m_nHeaderSize;
    const std::uint64_t bitsOffset = AsOffset(dib.m_nBitsOffset);
    const std::uint64_t colors =
        UsableColorCount(fileColors, bitCount, bitsOffset > headerEnd ? bitsOffset - headerEnd : 0);

    const bool windowsHeader = dib.m_nHeaderSize == platform::kDibInfoHeaderSize ||
                               IsLaterHeader(dib.m_nHeaderSize);
    dib.m_nWidth = width;
    dib.m_nHeight = height;
    dib.m_nBitCount = bitCount;
    dib.m_nXPelsPerMeter = xPels;
    dib.m_nYPelsPerMeter = yPels;
    dib.m_bInfoHeader = windowsHeader;
    dib.m_nHeaderKind = windowsHeader ? kInfoHeaderKind : 0;
    dib.m_nCompression = compression;
    dib.m_nColorsUsed = static_cast<std::int32_t>(colors);
    dib.m_nColors = static_cast<std::int32_t>(colors);
    dib.m_bHasMasks = compression == platform::kDibBitFields;
    return SizesOrNoMemory(dib);
}

}  // namespace

int _TDIB::ReadHeader(platform::FileStream& file, const char* options)
{
    m_nFileStart = 0;
    m_bInfoHeader = false;
    m_nCompression = 0;
    m_nColorsUsed = 0;
    m_nBitsOffset = 0;
    m_nHeaderKind = 0;
    m_bInvertColors = FindOption(options, "inv") != nullptr;
    m_bInvertBits = FindOption(options, "invb") != nullptr;

    unsigned char signature[2];
    ReadAtOrZero(file, 0, signature, sizeof signature);
    if (IsSignature(signature, "BA")) {
        const int status = FindArrayMember(file, OptionIndex(options), signature);
        if (status != kBitmapOk)
            return status;
    }
    if (!IsSignature(signature, "BM"))
        return kBitmapNotBitmap;
    const std::int64_t position = file.GetPosition();
    if (position < 2 || static_cast<std::uint64_t>(position - 2) > std::numeric_limits<std::uint32_t>::max())
        return kBitmapNotBitmap;  // a member beyond 4 GB: no 32-bit offset reaches it
    m_nFileStart = AsOffsetField(static_cast<std::uint64_t>(position - 2));

    // File size and the two reserved words are not used.
    unsigned char rest[kFileHeaderSize - 2 + 4];
    ReadOrZero(file, rest, sizeof rest);
    m_nBitsOffset = AsOffsetField(ReadLittleEndian32(rest + 8));
    m_nHeaderSize = ReadLittleEndian32(rest + 12);

    if (m_nHeaderSize == kCoreHeaderSize)
        return ReadCoreHeader(*this, file);
    if (IsInformationHeader(m_nHeaderSize))
        return ReadInformationHeader(*this, file);
    return kBitmapOk;  // a header we do not know: nothing is taken from it
}

int _TDIB::ReadColorTable(platform::FileStream& file, unsigned char* colorTable)
{
    if (m_nBitCount == 16 || m_nBitCount == 24 || m_nBitCount == 32)
        return kBitmapOk;
    const std::uint64_t headerEnd = AsOffset(m_nFileStart) + kFileHeaderSize;
    const auto entries = static_cast<std::size_t>(std::max(m_nColors, 0));
    if (m_nHeaderKind != kCoreHeaderKind) {
        ReadAtOrZero(file, headerEnd + m_nHeaderSize, colorTable,
                     static_cast<std::size_t>(std::max(m_nColorTableSize, 0)));
    } else {
        // 3-byte entries (blue, green, red) widened to the block's 4 bytes.
        unsigned char packed[256 * kCoreColorEntrySize];
        const std::size_t count = std::min<std::size_t>(entries, 256);
        ReadAtOrZero(file, headerEnd + kCoreHeaderSize, packed, count * kCoreColorEntrySize);
        for (std::size_t i = 0; i < count; ++i) {
            unsigned char* entry = colorTable + i * platform::kDibColorEntrySize;
            std::memcpy(entry, packed + i * kCoreColorEntrySize, kCoreColorEntrySize);
            entry[3] = 0;
        }
    }
    if (m_nBitCount == 1 && m_bInvertColors && entries >= 2) {
        for (std::size_t i = 0; i < platform::kDibColorEntrySize; ++i)
            std::swap(colorTable[i], colorTable[platform::kDibColorEntrySize + i]);
    }
    return kBitmapOk;
}

int _TDIB::ReadBits(platform::FileStream& file, unsigned char* bits)
{
    const std::size_t size = m_nImageSize;
    const std::uint64_t offset = AsOffset(m_nBitsOffset);
    const bool core = m_nHeaderKind == kCoreHeaderKind;
    switch (core ? platform::kDibPlainRows : m_nCompression) {
    case platform::kDibPlainRows:
    case platform::kDibBitFields:
        // Rows come in one read, straight into the block. What a short file
        // does not deliver stays as the loaders' zero-filled block has it,
        // untouched.
        if ((SeekTo(file, offset) ? file.Read(bits, size) : 0) < size)
            return kBitmapShortData;
        break;
    case kRunLength8:
    case kRunLength4:
        if (SeekTo(file, offset)) {
            BufferedByteReader reader(file);
            const std::uint64_t width = static_cast<std::uint32_t>(std::max(m_nWidth, 0));
            if (m_nCompression == kRunLength8)
                DecodeRle8(reader, bits, size, (width + 3) / 4 * 4);
            else
                DecodeRle4(reader, bits, size, RowStride());
        }
        break;
    default:
        return kBitmapBadCompression;
    }
    if (m_bInvertBits)
        InvertBytes(bits, size);
    return kBitmapOk;
}

}  // namespace image
