// Adoption of a packed DIB block by _TDIB.
#include "image/dib.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/dibformat.h"

namespace image {

_TDIB::_TDIB(platform::GlobalMemoryBlock block)
{
    // Moved in before any check, so that a refused block is held by the object and freed by
    // ReleaseBlock.
    m_hDib = std::move(block);
    if (!m_hDib)
        return;
    m_pInfo = m_hDib.Lock();
    if (m_pInfo == nullptr || !DescribeAdoptedBlock()) {
        ReleaseBlock();
        Reset();
    }
}

bool _TDIB::DescribeAdoptedBlock()
{
    if (m_hDib.Size() < platform::kDibInfoHeaderSize)
        return false;
    const platform::DibInfoHeader header = platform::ReadDibInfoHeader(m_pInfo);
    if (header.biSize != platform::kDibInfoHeaderSize)
        return false;
    // m_nColors is signed, so a count above INT32_MAX is refused rather than turned negative.
    if (header.biClrUsed > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return false;

    m_nWidth = header.biWidth;
    m_nHeight = header.biHeight;
    m_nBitCount = header.biBitCount;
    m_bHasMasks = header.biCompression == platform::kDibBitFields;
    // A count of 0 takes the depth's default, e.g. 256 for 8 bits.
    m_nColors = header.biClrUsed != 0 ? static_cast<std::int32_t>(header.biClrUsed)
                                      : ColorCount(m_nBitCount);
    // The size check gives PointIntoBlock its precondition that every pointer lands inside the
    // block.
    if (!ComputeSizes() || m_nDibSize > m_hDib.Size())
        return false;
    PointIntoBlock();
    return true;
}

}  // namespace image
