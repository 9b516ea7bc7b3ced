// JpegFileToDib: one JPEG file decoded into a new packed DIB block, through the
// library's standard file source with its default decompression settings,
// except that colour samples come in blue-green-red order where the library
// offers it (the same samples as its RGB output).
// Greyscale pictures give 8-bit rows with a 256-entry grey ramp, colour pictures
// 24-bit rows in blue-green-red order; rows are stored bottom-up, each padded
// with zeros to a multiple of 4 bytes; both resolutions are 2953 pixels per metre.
//
// Returns the unlocked block, which the caller then owns (typically handing it
// to a new _TDIB), or a null block when the file cannot be opened or is no
// regular file ("can't open <path>" on the standard error stream), when the
// library gives up on the file (its message on the standard error stream),
// when the file has more than kMaxJpegScans scans, when the picture is neither
// greyscale nor RGB (CMYK, for instance), or when the block cannot be had,
// would not fit 32 bits or lies beyond the limits. The limits are checked
// from the header, before the picture is decoded. A failure leaves nothing
// behind: no block, no open file, no decoder. The library's warnings (data it
// can decode around) do not stop the decoding.
#pragma once

#include <cstdint>
#include <string>

#include "image/picturelimits.h"
#include "platform/globalmemoryblock.h"

namespace image {

struct JpegLimits {
    // The block and the library's whole-picture buffers together; 0: no limit.
    std::uint64_t maxBlockBytes = kDefaultBlockLimit;
    // Width times height; 0: no limit.
    std::uint64_t maxPixels = 0;
};

// With the default limits.
platform::GlobalMemoryBlock JpegFileToDib(const std::string& path);

// status, when not null, receives a bitmap status code (image/bitmapstatus.h):
// 0 for a block; 8 for a file that cannot be opened; 1 for a picture beyond the
// limits or one the memory does not suffice for; 5 for any other failure.
platform::GlobalMemoryBlock JpegFileToDib(const std::string& path, const JpegLimits& limits, int* status);

}  // namespace image
