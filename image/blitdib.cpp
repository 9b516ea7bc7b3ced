// One stretching DIB copy per call, straight from the object's locked block.
#include "image/blitdib.h"

#include <limits>

namespace image {

namespace {

bool FitsInt(long long value)
{
    // The rectangle extents are narrowed to int for the drawing call, so each is checked first;
    // one out of range fails the call instead of being truncated.
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

bool BlitDib(platform::DeviceContext* dc, const platform::Rect& dest, const platform::Rect& src,
             const _TDIB& dib, platform::RasterOperation operation)
{
    if (!dib.m_hDib || dc == nullptr)
        return false;
    if (!FitsInt(dest.Width()) || !FitsInt(dest.Height()) || !FitsInt(src.Width()) ||
        !FitsInt(src.Height()))
        return false;
    // The block's own header describes the pixels at m_pBits; a zero result from the drawing call
    // counts as failure.
    return dc->StretchDibBits(dest.left, dest.top, static_cast<int>(dest.Width()),
                              static_cast<int>(dest.Height()), src.left, src.top,
                              static_cast<int>(src.Width()), static_cast<int>(src.Height()),
                              dib.m_pBits, dib.m_pInfo, operation) != 0;
}

}  // namespace image
