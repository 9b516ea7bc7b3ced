// Byte-wise inversion, written as a plain loop that the compiler vectorises.
#include "image/invertbytes.h"

namespace image {

void InvertBytes(unsigned char* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(~bytes[i]);
}

}  // namespace image
