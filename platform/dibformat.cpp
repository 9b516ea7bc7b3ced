// Field-by-field little-endian reading and writing of the 40-byte header.
#include "platform/dibformat.h"

namespace platform {

// Reads fixed offsets 0 to 39, so `at` must point to 40 readable bytes; biSize is only read here,
// and callers decide whether it is acceptable.
DibInfoHeader ReadDibInfoHeader(const unsigned char* at)
{
    DibInfoHeader h;
    h.biSize = ReadLittleEndian32(at);
    // Signed fields are read as unsigned and reinterpreted, so the bytes F6 FF FF FF give a height
    // of -10, a top-down block.
    h.biWidth = static_cast<std::int32_t>(ReadLittleEndian32(at + 4));
    h.biHeight = static_cast<std::int32_t>(ReadLittleEndian32(at + 8));
    h.biPlanes = ReadLittleEndian16(at + 12);
    h.biBitCount = ReadLittleEndian16(at + 14);
    h.biCompression = ReadLittleEndian32(at + 16);
    h.biSizeImage = ReadLittleEndian32(at + 20);
    h.biXPelsPerMeter = ReadLittleEndian32(at + 24);
    h.biYPelsPerMeter = ReadLittleEndian32(at + 28);
    h.biClrUsed = ReadLittleEndian32(at + 32);
    h.biClrImportant = ReadLittleEndian32(at + 36);
    return h;
}

// Uses the same offsets as ReadDibInfoHeader, so reading back what was written gives the same
// header; `at` needs 40 writable bytes.
void WriteDibInfoHeader(unsigned char* at, const DibInfoHeader& header)
{
    WriteLittleEndian32(at, header.biSize);
    WriteLittleEndian32(at + 4, static_cast<std::uint32_t>(header.biWidth));
    WriteLittleEndian32(at + 8, static_cast<std::uint32_t>(header.biHeight));
    WriteLittleEndian16(at + 12, header.biPlanes);
    WriteLittleEndian16(at + 14, header.biBitCount);
    WriteLittleEndian32(at + 16, header.biCompression);
    WriteLittleEndian32(at + 20, header.biSizeImage);
    WriteLittleEndian32(at + 24, header.biXPelsPerMeter);
    WriteLittleEndian32(at + 28, header.biYPelsPerMeter);
    WriteLittleEndian32(at + 32, header.biClrUsed);
    WriteLittleEndian32(at + 36, header.biClrImportant);
}

}  // namespace platform
