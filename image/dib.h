// _TDIB: the bitmap object the program creates. It adopts a ready-made packed
// DIB block (from the JPEG front end, for instance) without copying a pixel:
// the producer hands the block over by moving its handle in, and the object
// keeps it locked until it releases it or is destroyed.
//
// A block is refused (freed at once, the object left empty) when its header is
// not the 40-byte one, when its sizes do not fit 32 bits, or when it is
// smaller than the header says its masks, table and rows need. A block with a
// negative height (rows stored top-down) is accepted.
//
// The fields below hold the state of reading a bitmap file; construction from
// a block sets them to 0.
#pragma once

#include <cstdint>

#include "image/bitmapbase.h"
#include "platform/globalmemoryblock.h"

namespace image {

class _TDIB : public TBitmap_Base {
public:
    // Adopts `block`; a null block gives an empty object.
    explicit _TDIB(platform::GlobalMemoryBlock block);

    // Windows and OS/2 bitmap files (image/dibreader.cpp, image/dibwriter.cpp).
    // ReadHeader takes the options, finds the member of a bitmap array and reads
    // the file and information headers into the description; it leaves the
    // stream right after the header fields it read (where colour masks follow).
    // ReadColorTable and ReadBits fill the block's table and pixel area, which
    // must hold m_nColorTableSize and m_nImageSize bytes. WriteDib writes a
    // packed DIB block, held by anyone, as a bitmap file; it does not touch the
    // object and leaves the block's lock count as it was.
    int ReadHeader(platform::FileStream& file, const char* options) override;
    int ReadColorTable(platform::FileStream& file, unsigned char* colorTable) override;
    int ReadBits(platform::FileStream& file, unsigned char* bits) override;
    int WriteDib(platform::FileStream& file, platform::GlobalMemoryBlock& block) override;

    std::int32_t m_nFileStart = 0;      // stream position of the file header's signature
    bool m_bInfoHeader = false;         // the file's information header is the 40-byte one
    std::uint32_t m_nCompression = 0;   // compression code read from the file
    std::int32_t m_nColorsUsed = 0;     // colour count read from the file, or its default
    std::int32_t m_nBitsOffset = 0;     // stream offset of the pixel data
    bool m_bInvertColors = false;       // option "inv"
    bool m_bInvertBits = false;         // option "invb"
    std::int16_t m_nHeaderKind = 0;     // 1: 12-byte core header; 2: 40-byte header

private:
    // Takes the description from the locked block's header; false when the
    // block must be refused.
    bool DescribeAdoptedBlock();
};

}  // namespace image
