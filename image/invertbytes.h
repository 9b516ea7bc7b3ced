// InvertBytes: the bitwise not of every byte in a range, in place; the option
// "invb" applies it to a picture's pixel data.
#pragma once

#include <cstddef>

namespace image {

void InvertBytes(unsigned char* bytes, std::size_t count);

}  // namespace image
