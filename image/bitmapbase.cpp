// The description arithmetic of TBitmap_Base, done in 64 bits and checked
// against the 32-bit fields, so that a header taken from a file cannot make a
// size wrap around to something small.
#include "image/bitmapbase.h"

#include <cstdint>
#include <limits>

#include "image/picturelimits.h"
#include "platform/dibformat.h"

namespace image {

namespace {

// The largest value a 32-bit unsigned size field holds; every size computed here in 64 bits is
// compared with it before being stored.
constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
// The table's byte count is stored in the signed m_nColorTableSize, so it may reach only the
// largest int32 value, one less than 2^31.
constexpr std::uint64_t kMaxTableBytes = std::numeric_limits<std::int32_t>::max();

}  // namespace

// The block limit is set here and nowhere in Reset, which is why it survives every later Reset and
// load.
TBitmap_Base::TBitmap_Base() : m_nBlockLimit(kDefaultBlockLimit)
{
    Reset();
}

TBitmap_Base::~TBitmap_Base()
{
    ReleaseBlock();
}

void TBitmap_Base::Reset()
{
    m_nColors = 0;
    m_nWidth = 0;
    m_nHeight = 0;
    m_nBitCount = 0;
    m_nHeaderSize = platform::kDibInfoHeaderSize;
    m_nImageSize = 0;
    m_nColorTableSize = 0;
    m_nDibSize = 0;
    m_nXPelsPerMeter = 0;
    m_nYPelsPerMeter = 0;
    m_pMasks = nullptr;
    m_bHasMasks = false;
    m_pBits = nullptr;
    m_pColors = nullptr;
    m_hDib = platform::GlobalMemoryBlock();
    m_pInfo = nullptr;
}

void TBitmap_Base::ReleaseBlock()
{
    // Only a held block is unlocked and freed; the pointers are cleared in any case so none is
    // left pointing into freed memory.
    if (m_hDib) {
        m_hDib.Unlock();
        m_hDib.Free();
    }
    m_pInfo = nullptr;
    m_pColors = nullptr;
    m_pMasks = nullptr;
    m_pBits = nullptr;
}

unsigned char* TBitmap_Base::FillInfoHeader(unsigned char* header) const
{
    platform::DibInfoHeader h;
    h.biSize = platform::kDibInfoHeaderSize;
    h.biWidth = m_nWidth;
    h.biHeight = m_nHeight;
    h.biPlanes = 1;
    h.biBitCount = static_cast<std::uint16_t>(m_nBitCount);
    // The block always holds unpacked rows sized by ComputeSizes, so any compression other than
    // colour masks is written as plain rows.
    h.biCompression = m_bHasMasks ? platform::kDibBitFields : platform::kDibPlainRows;
    h.biSizeImage = m_nImageSize;
    // A resolution of 0 means none was given and is replaced by the platform default.
    h.biXPelsPerMeter = m_nXPelsPerMeter != 0 ? m_nXPelsPerMeter : platform::kDefaultPelsPerMeter;
    h.biYPelsPerMeter = m_nYPelsPerMeter != 0 ? m_nYPelsPerMeter : platform::kDefaultPelsPerMeter;
    h.biClrUsed = static_cast<std::uint32_t>(m_nColors);
    h.biClrImportant = 0;
    platform::WriteDibInfoHeader(header, h);
    return header;
}

bool TBitmap_Base::ComputeSizes()
{
    // Cleared first so that every failing return leaves all three at 0.
    m_nImageSize = 0;
    m_nColorTableSize = 0;
    m_nDibSize = 0;
    if (m_nBitCount < 0 || m_nWidth < 0 || m_nColors < 0)
        return false;
    const std::uint64_t stride = platform::DibRowStride(static_cast<std::uint32_t>(m_nBitCount),
                                                        static_cast<std::uint32_t>(m_nWidth));
    // Negated in 64 bits: a height of INT32_MIN gives 2^31 rows instead of overflowing.
    const std::uint64_t rows = m_nHeight < 0 ? -static_cast<std::int64_t>(m_nHeight) : m_nHeight;
    if (stride > kMax32)
        return false;  // also keeps stride * rows below 2^63
    const std::uint64_t image = stride * rows;
    const std::uint64_t table = std::uint64_t{platform::kDibColorEntrySize} * m_nColors;
    if (table > kMaxTableBytes)
        return false;  // m_nColorTableSize would turn negative
    // For example an 8-bit picture with 256 colours, no masks and 1000 bytes of rows needs 40 +
    // 1024 + 1000 = 2064 bytes.
    const std::uint64_t total = platform::kDibInfoHeaderSize +
                                (m_bHasMasks ? platform::kDibMaskBytes : 0) + table + image;
    if (total > kMax32)
        return false;
    m_nImageSize = static_cast<std::uint32_t>(image);
    m_nColorTableSize = static_cast<std::int32_t>(table);
    m_nDibSize = static_cast<std::uint32_t>(total);
    return true;
}

int TBitmap_Base::ColorCount(int bitCount)
{
    return platform::DibDefaultColorCount(bitCount);
}

// Uses the same row-stride rule as ComputeSizes; 0 stands for any failure.
std::uint32_t TBitmap_Base::RowStride() const
{
    if (m_nBitCount < 0 || m_nWidth < 0)
        return 0;
    const std::uint64_t stride = platform::DibRowStride(static_cast<std::uint32_t>(m_nBitCount),
                                                        static_cast<std::uint32_t>(m_nWidth));
    return stride > kMax32 ? 0 : static_cast<std::uint32_t>(stride);
}

void TBitmap_Base::PointIntoBlock()
{
    if (m_pInfo == nullptr) {
        m_pMasks = m_pColors = m_pBits = nullptr;
        return;
    }
    // With masks and 2 colours the masks start at byte 40, the table at 52 and the rows at 60;
    // without colours m_pColors is null but the rows still begin where the table would.
    m_pMasks = m_bHasMasks ? m_pInfo + platform::kDibInfoHeaderSize : nullptr;
    unsigned char* table = m_pInfo + platform::kDibInfoHeaderSize +
                           (m_bHasMasks ? platform::kDibMaskBytes : 0);
    m_pColors = m_nColors != 0 ? table : nullptr;
    m_pBits = table + platform::kDibColorEntrySize * static_cast<std::uint32_t>(m_nColors);
}

}  // namespace image
