// The colour row copy of the JPEG front end: red, green, blue samples stored
// as the blue, green, red bytes of a DIB row. On x86 processors with SSSE3 it
// turns five pixels around with one byte shuffle; elsewhere it goes pixel by pixel.
// It reads exactly 3 * pixels bytes and writes exactly 3 * pixels bytes.
#pragma once

#include <cstddef>

namespace image {

void CopyRgbAsBgr(unsigned char* out, const unsigned char* in, std::size_t pixels);

}  // namespace image
