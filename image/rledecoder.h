// Decoders for the run-length compressed pixel data of device-independent
// bitmaps (8 and 4 bits per pixel). Codes come in byte pairs: a count and a
// colour (a run), or 0 and an escape: 0 end of line, 1 end of bitmap, 2 a
// move (dx, dy), 3 and more a literal run of that many pixels, padded to an
// even number of bytes. Rows are filled from the first stored row on.
//
// Both write only inside the pixel area, whatever the data say: runs, literal
// runs and moves that reach beyond it are cut there. They stop at the end of
// bitmap code or at the end of the data, whichever comes first; a picture whose
// data end early keeps what was decoded and is 0 elsewhere, and nothing reports it.
//
// The area must be zero-filled when they start (the loaders' blocks are):
// bytes that no run has written are never written with 0 again, so a few bytes
// of data claiming a huge picture write only where they put pixels.
#pragma once

#include <cstdint>

#include "image/bufferedbytereader.h"

namespace image {

// 8 bits per pixel. The area is one run of rows of rowLength bytes, filled in
// order: a run longer than the rest of its row continues in the next row, as
// the format's writers assume, and a move skips dy rows and dx bytes. Bytes
// passed over read as 0, as does the area after the end of bitmap code.
void DecodeRle8(BufferedByteReader& in, unsigned char* bits, std::uint64_t areaSize,
                std::uint64_t rowLength);

// 4 bits per pixel, pixel x of a row in the high nibble of byte x / 2 when x is
// even and in the low nibble when it is odd. Pixels beyond the row's rowLength
// bytes are dropped, and the rows end with the area.
void DecodeRle4(BufferedByteReader& in, unsigned char* bits, std::uint64_t areaSize,
                std::uint64_t rowLength);

}  // namespace image
