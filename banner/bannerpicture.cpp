/*
 * Decodes a banner JPEG through image::JpegFileToDib, with kMaxBannerPixels as the pixel limit.
 */
#include "banner/bannerpicture.h"

#include "image/jpegfiletodib.h"

namespace banner {

platform::GlobalMemoryBlock LoadBannerPicture(const std::string& path)
{
    return image::JpegFileToDib(path, image::JpegLimits{.maxPixels = kMaxBannerPixels}, nullptr);
}

}  // namespace banner
