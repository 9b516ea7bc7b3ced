// The picture a packed DIB block shows, decoded by the tests' own code (1, 4,
// 8, 16, 24 and 32 bits, colour masks, both row orders), and pictures as PPM
// files, the form in which ImageMagick hands over what it read.
#pragma once

#include <cstddef>
#include <string>

#include "dibblock.h"

namespace testimage {

// The picture of a block with the 40-byte header, top row first; an empty
// picture (width 0) when the block is too short for what its header says.
Picture DecodeDib(const unsigned char* block, std::size_t size);

// A binary PPM file (P6, maximum 255), read and written.
Picture ReadPpmFile(const std::string& path);
void WritePpmFile(const std::string& path, const Picture& picture);

// A deterministic picture with gradients and hard edges.
Picture PatternPicture(int width, int height);

}  // namespace testimage
