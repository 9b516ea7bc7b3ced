// Loading a bitmap file into TBitmap_Base through the derived class's format
// operations: header, block, masks, colour table, rows.
//
// A header that ReadHeader accepts without taking anything from it (a header
// size it does not know) describes no picture; loading refuses it with 5
// rather than reporting an empty picture as success.
//
// A picture whose block would exceed the block limit is refused with 1 before
// anything is allocated, so a file of a few bytes cannot claim gigabytes.
//
// Both loaders take a zero-filled block, and the readers do not zero the
// pixel area again: bytes that a short file does not deliver read as 0
// without being touched. Whether untouched bytes cost memory is the
// platform's matter (see platform/globalmemoryblock.h).
#include "image/bitmapbase.h"

#include <utility>

#include "image/bitmapstatus.h"
#include "image/picturelimits.h"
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
    if (ExceedsLimit(m_nDibSize, m_nBlockLimit))
        return kBitmapNoMemory;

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
    if (m_bHasMasks)
        file.Read(m_pMasks, platform::kDibMaskBytes);
    // The table lies between the header (and masks) and the rows. At 16 bits
    // and more it is not read and stays as the zero-filled block has it.
    unsigned char* colorTable = m_pColors != nullptr ? m_pColors : m_pBits;
    if (ColorCount(m_nBitCount) != 0) {
        const int tableStatus = ReadColorTable(file, colorTable);
        if (tableStatus != kBitmapOk)
            return tableStatus;
    }
    return ReadBits(file, m_pBits);
}

}  // namespace image
