// JpegFileToDib: one JPEG file decoded into a new packed DIB block, through the
// library's standard file source with its default decompression settings,
// except that colour samples come in blue-green-red order where the library
// offers it (the same samples as its RGB output).
// Greyscale pictures give 8-bit rows with a 256-entry grey ramp, colour pictures
// 24-bit rows in blue-green-red order; rows are stored bottom-up, each padded
// with zeros to a multiple of 4 bytes; both resolutions are 2953 pixels per metre.
//
// Returns the unlocked block, which the caller then owns (typically handing it
// to a new _TDIB), or a null block when the file cannot be opened ("can't open
// <path>" on the standard error stream), when the library gives up on the file
// (its message on the standard error stream), when the picture is neither
// greyscale nor RGB (CMYK, for instance), or when the block cannot be had or
// would not fit 32 bits. A failure leaves nothing behind: no block, no open
// file, no decoder. The library's warnings (data it can decode around) do not
// stop the decoding.
#pragma once

#include <string>

#include "platform/globalmemoryblock.h"

namespace image {

platform::GlobalMemoryBlock JpegFileToDib(const std::string& path);

}  // namespace image
