// Decoding packed DIB pixels and PPM files for comparisons.
#include "dibpicture.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace testimage {

namespace {

// Reads little-endian, the inverse of Put16.
std::uint32_t Get16(const unsigned char* at)
{
    return at[0] | at[1] << 8;
}

std::uint32_t Get32(const unsigned char* at)
{
    return Get16(at) | Get16(at + 2) << 16;
}

// The masked bits of pixel scaled to 0..255.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask)
{
    // A zero mask gives 0, which also keeps countr_zero from returning 32 and top from being zero.
    if (mask == 0)
        return 0;
    // The shift moves the field down to bit 0 and top is its largest value; scaling rounds to
    // nearest, so with mask 0x7C00 (shift 10, top 31) a field of 31 gives (7905 + 15) / 31 = 255
    // and 16 gives 4095 / 31 = 132.
    const int shift = std::countr_zero(mask);
    const std::uint64_t top = mask >> shift;
    return static_cast<std::uint32_t>((((pixel & mask) >> shift) * 255 + top / 2) / top);
}

}  // namespace

// Only a header size of 40 is accepted. Its fields fix where the table and rows lie, the whole row
// area is checked against size before any pixel is read, and each pixel becomes 0xRRGGBB through
// the table, plain bytes or the masks.
Picture DecodeDib(const unsigned char* block, std::size_t size)
{
    Picture none{0, 0, {}};
    if (size < 40 || Get32(block) != 40)
        return none;
    const auto width = static_cast<std::int32_t>(Get32(block + 4));
    const auto height = static_cast<std::int32_t>(Get32(block + 8));
    const std::uint32_t bitCount = Get16(block + 14);
    const std::uint32_t compression = Get32(block + 16);
    std::uint32_t colours = Get32(block + 32);
    // A zero count at 8 bits or fewer means the full 1 << bitCount table, matching DefaultColors
    // on the writing side.
    if (colours == 0 && bitCount <= 8)
        colours = 1u << bitCount;
    // 12 mask bytes precede the table only with compression 3.
    const std::size_t tableAt = 40 + (compression == 3 ? 12 : 0);
    const std::size_t bitsAt = tableAt + 4 * std::size_t{colours};
    const std::size_t stride = (std::size_t{bitCount} * static_cast<std::uint32_t>(width) + 31) / 32 * 4;
    const std::size_t rows = static_cast<std::size_t>(std::llabs(height));
    // Example: width 3, height -2 at 24 bits needs 40 + 12 * 2 = 64 bytes; a block of 63 gives the
    // empty picture.
    if (width <= 0 || rows == 0 || bitsAt + stride * rows > size)
        return none;
    // Without compression 3, 32 bits read as 8-8-8 and 16 bits as 5-5-5, the layouts Bgr32 and
    // Rgb555 write.
    std::uint32_t red = 0xFF0000, green = 0xFF00, blue = 0xFF;
    if (compression == 3) {
        red = Get32(block + 40);
        green = Get32(block + 44);
        blue = Get32(block + 48);
    } else if (bitCount == 16) {
        red = 0x7C00, green = 0x03E0, blue = 0x001F;
    }
    Picture picture{width, static_cast<int>(rows), std::vector<std::uint32_t>(std::size_t(width) * rows)};
    for (std::size_t y = 0; y < rows; ++y) {
        // A negative height means the first stored row is the top; otherwise output row y comes
        // from stored row rows - 1 - y.
        const unsigned char* row = block + bitsAt + stride * (height < 0 ? y : rows - 1 - y);
        for (std::size_t x = 0; x < std::size_t(width); ++x) {
            std::uint32_t colour = 0;
            if (bitCount <= 8) {
                const std::uint32_t bitAt = static_cast<std::uint32_t>(x) * bitCount;
                // Most significant bits first: at 4 bits x = 1 has bitAt 4 and shift 8 - 4 - 4 =
                // 0, the low nibble; at 1 bit x = 9 reads byte 1 shifted by 6.
                const std::uint32_t index = (row[bitAt / 8] >> (8 - bitCount - bitAt % 8)) & ((1u << bitCount) - 1);
                // An index beyond the table leaves the pixel black.
                if (index < colours) {
                    const unsigned char* entry = block + tableAt + 4 * index;
                    // Entries are B, G, R; the fourth byte is ignored.
                    colour = std::uint32_t{entry[2]} << 16 | entry[1] << 8 | entry[0];
                }
            } else if (bitCount == 24) {
                const unsigned char* p = row + 3 * x;
                colour = std::uint32_t{p[2]} << 16 | p[1] << 8 | p[0];
            } else {
                // Any depth above 8 other than 16 and 24 is read as 32-bit pixels.
                const std::uint32_t pixel = bitCount == 16 ? Get16(row + 2 * x) : Get32(row + 4 * x);
                colour = Channel(pixel, red) << 16 | Channel(pixel, green) << 8 | Channel(pixel, blue);
            }
            picture.pixels[y * width + x] = colour;
        }
    }
    return picture;
}

// The whole file is read into a string and three decimal numbers are parsed after the two magic
// bytes, each after optional spaces, tabs or line ends. A missing file or a '#' comment makes
// parsing fail, giving the empty picture.
Picture ReadPpmFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // "P6", width, height, maximum, each after white space; one white-space byte before the samples.
    std::size_t at = 2;
    int fields[3] = {};
    for (int& field : fields) {
        while (at < file.size() && (file[at] == ' ' || file[at] == '\n' || file[at] == '\t' || file[at] == '\r'))
            ++at;
        const auto [end, error] = std::from_chars(file.data() + at, file.data() + file.size(), field);
        if (error != std::errc())
            return {0, 0, {}};
        at = static_cast<std::size_t>(end - file.data());
    }
    // Exactly one separator byte after the maximum, so a first sample equal to a white-space code
    // is not skipped.
    ++at;
    const auto [width, height, maximum] = fields;
    // The magic is checked only after parsing; a mismatch, a maximum other than 255 or too few
    // sample bytes gives width 0.
    if (file.compare(0, 2, "P6") != 0 || maximum != 255 || width <= 0 || height <= 0 ||
        file.size() < at + std::size_t(width) * height * 3)
        return {0, 0, {}};
    Picture picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    const auto* samples = reinterpret_cast<const unsigned char*>(file.data() + at);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = std::uint32_t{samples[3 * i]} << 16 | samples[3 * i + 1] << 8 | samples[3 * i + 2];
    return picture;
}

// Writes "P6\n<width> <height>\n255\n" and then three bytes per pixel, red first; an existing file
// is truncated.
void WritePpmFile(const std::string& path, const Picture& picture)
{
    // 16 characters hold any int in decimal.
    char number[16];
    std::string file = "P6\n";
    file.append(number, std::to_chars(number, number + sizeof number, picture.width).ptr);
    file += ' ';
    file.append(number, std::to_chars(number, number + sizeof number, picture.height).ptr);
    file += "\n255\n";
    for (std::uint32_t c : picture.pixels) {
        file += static_cast<char>(c >> 16);
        file += static_cast<char>(c >> 8);
        file += static_cast<char>(c);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
}

// Red ramps from 0 at the left column to 255 at the right, green likewise down the rows, and blue
// alternates 230 and 20 in checkerboard cells 4 wide and 3 high. Example: width 5, x = 2 gives 2 *
// 255 / 4 = 127.
Picture PatternPicture(int width, int height)
{
    Picture picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A single column or row divides by 1, so that channel stays 0.
            const std::uint32_t r = static_cast<std::uint32_t>(x * 255 / (width > 1 ? width - 1 : 1));
            const std::uint32_t g = static_cast<std::uint32_t>(y * 255 / (height > 1 ? height - 1 : 1));
            const std::uint32_t b = (x / 4 + y / 3) % 2 != 0 ? 230 : 20;
            picture.pixels[std::size_t(y) * width + x] = r << 16 | g << 8 | b;
        }
    }
    return picture;
}

}  // namespace testimage
