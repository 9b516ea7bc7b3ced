// The bitmap file format written out by hand, little-endian field by field.
#include "bmpfilebytes.h"

#include <algorithm>
#include <cstddef>

namespace testimage {

// Writes the low byte first; bits above the lowest 16 are dropped.
void Append16(Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

// The low half goes first, giving the little-endian order the file format uses.
void Append32(Bytes& bytes, std::uint32_t value)
{
    Append16(bytes, value & 0xFFFF);
    Append16(bytes, value >> 16);
}

namespace {

// Overwrites four bytes that must already exist at at, low byte first.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Reads from the highest byte down, shifting each one in; bytes {0x3E, 0, 0, 0} give 62.
std::uint32_t Get32(const Bytes& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

Bytes InformationHeader(const BmpHeader& h)
{
    Bytes header;
    Append32(header, h.headerSize);
    // The 12-byte core header holds width and height in 16 bits each, so wider values keep only
    // their low half.
    if (h.headerSize == 12) {
        Append16(header, static_cast<std::uint32_t>(h.width));
        Append16(header, static_cast<std::uint32_t>(h.height));
        Append16(header, h.planes);
        Append16(header, h.bitCount);
        return header;
    }
    Append32(header, static_cast<std::uint32_t>(h.width));
    Append32(header, static_cast<std::uint32_t>(h.height));
    Append16(header, h.planes);
    Append16(header, h.bitCount);
    Append32(header, h.compression);
    Append32(header, h.imageSize);
    Append32(header, h.xPelsPerMeter);
    Append32(header, h.yPelsPerMeter);
    Append32(header, h.clrUsed);
    Append32(header, 0);  // important colours
    // The full field list is 40 bytes. Resizing pads a larger header size with zeros and cuts a
    // smaller one, so headerSize 16 keeps only size, width, height, planes and bit count.
    header.resize(h.headerSize, 0);
    return header;
}

void AppendBytes(Bytes& to, const Bytes& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

Bytes BmpFile(const BmpHeader& header, const Bytes& afterHeader, const Bytes& pixels)
{
    const Bytes info = InformationHeader(header);
    // Pixels follow the 14-byte file header, the information header and afterHeader. A 40-byte
    // header with a two-entry table gives 14 + 40 + 8 = 62.
    const std::uint32_t bitsOffset = static_cast<std::uint32_t>(14 + info.size() + afterHeader.size());
    Bytes file = {'B', 'M'};
    // This is the file size; the next four bytes are the reserved words, and then comes the
    // pixel-data offset.
    Append32(file, static_cast<std::uint32_t>(bitsOffset + pixels.size()));
    Append32(file, 0);
    Append32(file, bitsOffset);
    AppendBytes(file, info);
    AppendBytes(file, afterHeader);
    AppendBytes(file, pixels);
    return file;
}

Bytes ColorTableBytes(const std::vector<std::uint32_t>& colours, int entrySize)
{
    Bytes table;
    for (std::uint32_t c : colours) {
        table.push_back(static_cast<unsigned char>(c));
        table.push_back(static_cast<unsigned char>(c >> 8));
        table.push_back(static_cast<unsigned char>(c >> 16));
        // entrySize 3 gives the three-byte entries used with core headers.
        if (entrySize == 4)
            table.push_back(0);
    }
    return table;
}

Bytes BitmapArray(const std::vector<Bytes>& members)
{
    Bytes array;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::size_t entry = array.size();
        const std::size_t member = entry + 14;
        // Each entry starts with a 14-byte header: "BA", entry size, the next entry's offset from
        // the array's start, and two display sizes. The next entry begins right after this member,
        // and the last entry stores 0.
        const std::size_t next = i + 1 < members.size() ? member + members[i].size() : 0;
        array.push_back('B');
        array.push_back('A');
        Append32(array, 40);  // entry size: not read
        Append32(array, static_cast<std::uint32_t>(next));
        Append16(array, 640);  // display sizes: not read
        Append16(array, 480);
        AppendBytes(array, members[i]);
        // A member's pixel offset at its byte 10 counts from its own start; adding its position
        // makes it count from the array's start. A first 66-byte member at 14 with offset 62 gets
        // 76, and its next-entry field is 80.
        Put32(array, member + 10, static_cast<std::uint32_t>(Get32(members[i], 10) + member));
    }
    return array;
}

Bytes BmpFileFromBlock(const Bytes& block)
{
    const std::uint32_t headerSize = Get32(block, 0);
    // Bit count sits at bytes 14 and 15 of the information header, compression at 16 and colours
    // used at 32.
    const std::uint32_t bitCount = block[14] | block[15] << 8;
    const std::uint32_t compression = Get32(block, 16);
    std::uint32_t colours = Get32(block, 32);
    // Zero colours used at 8 bits or fewer means the full table, for example 256 entries at 8
    // bits.
    if (colours == 0 && bitCount <= 8)
        colours = 1u << bitCount;
    // Compression 3 adds three 4-byte masks after the header. An 8-bit block with a 40-byte header
    // and a default table gives 14 + 40 + 1024 = 1078.
    const std::uint32_t bitsOffset = 14 + headerSize + (compression == 3 ? 12 : 0) + 4 * colours;
    Bytes file = {'B', 'M'};
    Append32(file, static_cast<std::uint32_t>(14 + block.size()));
    Append32(file, 0);
    Append32(file, bitsOffset);
    AppendBytes(file, block);
    return file;
}

Bytes EncodeRle8(const std::vector<Bytes>& storedRows)
{
    Bytes out;
    for (const Bytes& row : storedRows) {
        std::size_t x = 0;
        while (x < row.size()) {
            std::size_t run = 1;
            while (x + run < row.size() && run < 255 && row[x + run] == row[x])
                ++run;
            // A run of three or more is written as count and value. So are the last one or two
            // bytes of a row, because a literal run needs at least three bytes.
            if (run >= 3 || row.size() - x < 3) {
                out.push_back(static_cast<unsigned char>(run));
                out.push_back(row[x]);
                x += run;
                continue;
            }
            // A literal run up to the next run of three equal bytes.
            std::size_t length = 0;
            // Stops at 255 bytes or where three equal bytes begin. Length is at least 1 here,
            // since the run at x is shorter than three.
            while (x + length < row.size() && length < 255) {
                const std::size_t at = x + length;
                if (at + 2 < row.size() && row[at] == row[at + 1] && row[at] == row[at + 2])
                    break;
                ++length;
            }
            // Shorter literals go out as runs of one. For example, row {5, 5, 5, 7, 8, 9, 9, 9}
            // becomes 3 5, 1 7, 1 8, 3 9, then 0 0.
            if (length < 3) {
                for (std::size_t i = 0; i < length; ++i) {
                    out.push_back(1);
                    out.push_back(row[x + i]);
                }
            } else {
                // Absolute mode writes 0, the count and the bytes; an odd count adds a pad byte so
                // the next code starts at an even offset.
                out.push_back(0);
                out.push_back(static_cast<unsigned char>(length));
                out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(x),
                           row.begin() + static_cast<std::ptrdiff_t>(x + length));
                if (length % 2 != 0)
                    out.push_back(0);
            }
            x += length;
        }
        // 0 0 closes each row; 0 1 after the last row closes the bitmap.
        out.push_back(0);
        out.push_back(0);
    }
    out.push_back(0);
    out.push_back(1);
    return out;
}

}  // namespace testimage
