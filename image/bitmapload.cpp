// Loading a bitmap file into TBitmap_Base through the derived class's format
// operations: header, block, masks, colour table, rows.
//
// A header that ReadHeader accepts without taking anything from it (a header
// size it does not know) describes no picture; loading refuses it with 5
// rather than reporting an empty picture as success.
//
// Both loaders take a zero-filled block. Bytes that a short file does not
// deliver then read as 0 without being written, so a file of a few bytes
// whose header claims a huge picture costs address space, not memory.
#include "image/bitmapbase.h"

#include <cstring>
#include <utility>

#include "image/bitmapstatus.h"
#include "platform/dibformat.h"
#include "platform/posixfilestream.h"

namespace image {

int TBitmap_Base::LoadFromStream(platform::FileStream& file, const char* options)
{
    ReleaseBlock();
    Reset();
    return LoadBlock(file, options);
}

int TBitmap_Base::LoadFromFile(const std::string& path)
{
    ReleaseBlock();
    Reset();
    platform::PosixFileStream file;
    if (!file.OpenForReading(path))
        return kBitmapCannotOpen;
    return LoadBlock(file, nullptr);
}

int TBitmap_Base::LoadBlock(platform::FileStream& file, const char* options)
{
    const int status = ReadHeader(file, options);
    if (status != kBitmapOk)
        return status;
    if (m_nWidth == 0 || m_nHeight == 0 || m_nBitCount == 0)
        return kBitmapNotBitmap;

    platform::GlobalMemoryBlock block =
        platform::GlobalMemoryBlock::Allocate(m_nDibSize, platform::GlobalMemoryBlock::Fill::Zeroed);
    unsigned char* info = block ? block.Lock() : nullptr;
    if (info == nullptr)
        return kBitmapNoMemory;
    m_hDib = std::move(block);
    m_pInfo = info;
    FillInfoHeader(m_pInfo);
    PointIntoBlock();

    // The masks follow the information header's fields, where ReadHeader left the stream.
    if (m_bHasMasks) {
        const std::size_t got = file.Read(m_pMasks, platform::kDibMaskBytes);
        std::memset(m_pMasks + got, 0, platform::kDibMaskBytes - got);
    }
    unsigned char* colorTable = m_pBits - m_nColorTableSize;
    if (ColorCount(m_nBitCount) != 0) {
        const int tableStatus = ReadColorTable(file, colorTable);
        if (tableStatus != kBitmapOk)
            return tableStatus;
    } else if (m_nColorTableSize != 0) {
        // A count of colours at 16 bits and more: the table is not read, but set.
        std::memset(colorTable, 0, static_cast<std::size_t>(m_nColorTableSize));
    }
    return ReadBits(file, m_pBits);
}

}  // namespace image
