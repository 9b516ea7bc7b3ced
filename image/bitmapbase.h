// TBitmap_Base: the description of one bitmap and the packed DIB block that
// holds it. The block layout, from the block's first byte:
//   40-byte information header | 12 bytes of red, green, blue masks (only with
//   compression 3) | colour table, N entries of blue, green, red, 0 |
//   pixel rows, each padded to a multiple of 4 bytes, bottom row first when
//   the height is positive, top row first when it is negative.
//
// The object owns its block: while it holds one, the block is locked once by
// the object and the pointers below point into it; releasing the block or
// destroying the object unlocks and frees it. The fields are public for
// reading (the picture panel reads m_nWidth and m_nHeight); only the object
// writes them.
//
// Limits: sizes are kept in 32 bits (the colour table's in 31, as its field is
// signed); a description whose sizes do not fit them is refused by
// ComputeSizes, never wrapped. A negative height counts by its magnitude. The
// loaders refuse a block beyond the block limit (256 MiB unless set) before
// allocating it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/filestream.h"
#include "platform/globalmemoryblock.h"

namespace image {

class TBitmap_Base {
public:
    virtual ~TBitmap_Base();

    TBitmap_Base(const TBitmap_Base&) = delete;
    TBitmap_Base& operator=(const TBitmap_Base&) = delete;

    // The bitmap file operations; each returns a status code of
    // image/bitmapstatus.h, 0 for success. The four format operations are the
    // derived class's: the header into the description, the colour table to
    // its place in the block, the pixel rows to theirs, and a block out as a file.
    virtual int ReadHeader(platform::FileStream& file, const char* options) = 0;
    virtual int ReadColorTable(platform::FileStream& file, unsigned char* colorTable) = 0;
    virtual int ReadBits(platform::FileStream& file, unsigned char* bits) = 0;
    virtual int WriteDib(platform::FileStream& file, platform::GlobalMemoryBlock& block) = 0;

    // Replaces the held block with one read from the stream (options may be
    // null). The new block is zero-filled on this platform, so bytes that a
    // short file does not deliver are 0.
    // A failure before the block is allocated leaves the object without
    // block; a later one leaves the partly read block in the object.
    virtual int LoadFromStream(platform::FileStream& file, const char* options);

    // Opens the file (failure: 8; only a regular file is read) and loads it
    // without options into a zero-filled block; the file is closed again
    // before the call returns.
    virtual int LoadFromFile(const std::string& path);

    // The largest block the loaders allocate, in bytes; 0 lifts the limit. A
    // picture that needs more fails with 1 before anything is allocated.
    // Kept across loads and Reset.
    void SetBlockLimit(std::uint64_t bytes) { m_nBlockLimit = bytes; }
    std::uint64_t BlockLimit() const { return m_nBlockLimit; }

    // The empty state: counts, sizes, flags and pointers 0, no block,
    // m_nHeaderSize 40. A block still held is freed with the handle.
    void Reset();

    // Unlocks the held block once and frees it; handle and pointers become null.
    void ReleaseBlock();

    // Writes the 40-byte header describing this bitmap to `header`; returns it.
    unsigned char* FillInfoHeader(unsigned char* header) const;

    // Derives m_nImageSize, m_nColorTableSize and m_nDibSize from the
    // description. False, with all three 0, when the width or a count is
    // negative, the table does not fit its signed 32-bit field or a size
    // does not fit 32 bits.
    bool ComputeSizes();

    // Default colour-table length for a depth: 2, 16, 256 for 1, 4, 8 bits, else 0.
    static int ColorCount(int bitCount);

    // Bytes per stored row; 0 when the width is negative or the row does not fit 32 bits.
    std::uint32_t RowStride() const;

    std::int32_t m_nColors = 0;             // N, colour-table entries
    std::int32_t m_nWidth = 0;
    std::int32_t m_nHeight = 0;
    std::int32_t m_nBitCount = 0;
    std::uint32_t m_nHeaderSize = 40;       // information header size read from a file
    std::uint32_t m_nImageSize = 0;         // bytes of pixel rows
    std::int32_t m_nColorTableSize = 0;     // 4 * N
    std::uint32_t m_nDibSize = 0;           // bytes of the whole block
    std::uint32_t m_nXPelsPerMeter = 0;     // 0: none given
    std::uint32_t m_nYPelsPerMeter = 0;
    unsigned char* m_pMasks = nullptr;      // the masks inside the block, or null
    bool m_bHasMasks = false;
    unsigned char* m_pBits = nullptr;       // first stored row
    unsigned char* m_pColors = nullptr;     // colour table, or null when N is 0
    platform::GlobalMemoryBlock m_hDib;
    unsigned char* m_pInfo = nullptr;       // the block's first byte, its information header

protected:
    TBitmap_Base();

    // Sets m_pMasks, m_pColors and m_pBits from m_pInfo, m_bHasMasks and
    // m_nColors. Only for a held block of at least m_nDibSize bytes after
    // ComputeSizes succeeded, so that every pointer lands inside it.
    void PointIntoBlock();

private:
    std::uint64_t m_nBlockLimit;

    // The loading steps after the object has been emptied: header, block, masks, table, rows.
    int LoadBlock(platform::FileStream& file, const char* options);
};

}  // namespace image
