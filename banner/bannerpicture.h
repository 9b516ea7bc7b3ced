// Decoding a banner picture, the one path by which the panel and
// --check-banners read the default banner and the pictures of the list.
// Banner pictures come from outside: a picture larger than the limit below
// counts as one that does not decode, decided from its header before anything
// is decoded, so that no picture can stall the window while it decodes. The
// panel shows 79 x 550 pixels; 4 megapixels leave ample room for any picture
// made for it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/globalmemoryblock.h"

namespace banner {

inline constexpr std::uint64_t kMaxBannerPixels = 4'000'000;

// The picture's block (see image::JpegFileToDib), or a null block when the
// file cannot be read, does not decode, or holds more than kMaxBannerPixels pixels.
platform::GlobalMemoryBlock LoadBannerPicture(const std::string& path);

}  // namespace banner
