// Writes the seed inputs for the LoadFromStream fuzz target into the directory
// given as the only argument: small bitmap files of every header kind, depth
// and compression the reader knows, and a bitmap array, each behind the
// option-string prefix the target expects. All made by our own writer.
#include <cstdio>
#include <string>
#include <vector>

#include "bmpfilebytes.h"
#include "jpegwriter.h"

using testimage::BmpFile;
using testimage::Bytes;

namespace {

// Builds the input the LoadFromStream target reads: a length byte, that many option bytes, then
// the file. The target reads options only when the length byte is below 128, so the option strings
// passed here stay short.
Bytes WithOptions(const std::string& options, const Bytes& file)
{
    Bytes input;
    input.push_back(static_cast<unsigned char>(options.size()));
    input.insert(input.end(), options.begin(), options.end());
    input.insert(input.end(), file.begin(), file.end());
    return input;
}

// A leading 0xFF is a length byte of 128 or more, which the target reads as a null option string,
// so the file follows at once.
Bytes NoOptions(const Bytes& file)
{
    Bytes input = {0xFF};
    input.insert(input.end(), file.begin(), file.end());
    return input;
}

// Gives count greys spread evenly from black to white, with the grey level repeated in all three
// colour bytes by 0x010101. For example, count 3 gives 0x000000, 0x7F7F7F (1 * 255 / 2 = 127) and
// 0xFFFFFF. Every call passes at least 2, since count - 1 is the divisor.
std::vector<std::uint32_t> Grey(int count)
{
    std::vector<std::uint32_t> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(static_cast<std::uint32_t>(i * 255 / (count - 1)) * 0x010101u);
    return colours;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: bmp_fuzz_seeds DIR\n", stderr);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    // Red, green and blue masks in a 5-6-5 layout, carried after the header by the compression 3
    // seed.
    Bytes masks;
    testimage::Append32(masks, 0xF800);
    testimage::Append32(masks, 0x07E0);
    testimage::Append32(masks, 0x001F);
    // Two rows of eight indices for the 8 by 2 picture, mixing repeats with distinct values; every
    // index stays below the 16 entries of its grey table.
    const Bytes rle8 = testimage::EncodeRle8({{1, 1, 1, 1, 2, 3, 4, 5}, {9, 8, 7, 7, 7, 7, 7, 0}});
    const Bytes rle4 = {3, 0x12, 0, 3, 0x45, 0x60, 0, 0, 0, 2, 1, 0, 4, 0x77, 0, 1};
    // Nine 1-bit pixels take 2 bytes, padded to 4 per row, so 2 rows need 8 bytes. The plain seeds
    // below are sized the same way; for example, 5 pixels at 4 bits take 3 bytes, padded to 4,
    // times 2 rows.
    const Bytes plain1 = BmpFile({.width = 9, .height = 2, .bitCount = 1}, testimage::ColorTableBytes(Grey(2)),
                                 Bytes(8, 0xA5));
    const struct {
        const char* name;
        Bytes input;
    } seeds[] = {
        {"plain1.in", WithOptions("inv,invb", plain1)},
        {"plain4.in", NoOptions(BmpFile({.width = 5, .height = 2, .bitCount = 4, .clrUsed = 6},
                                        testimage::ColorTableBytes(Grey(6)), Bytes(8, 0x31)))},
        {"plain8.in", WithOptions("", BmpFile({.width = 3, .height = 3, .bitCount = 8},
                                              testimage::ColorTableBytes(Grey(256)), Bytes(12, 7)))},
        {"bitfields16.in", NoOptions(BmpFile({.width = 3, .height = 2, .bitCount = 16, .compression = 3}, masks,
                                             Bytes(16, 0x5C)))},
        {"topdown24.in", NoOptions(BmpFile({.width = 2, .height = -2, .bitCount = 24}, {}, Bytes(16, 0x80)))},
        {"plain32-v5.in", NoOptions(BmpFile({.width = 2, .height = 1, .bitCount = 32, .headerSize = 124}, {},
                                            Bytes(8, 0x40)))},
        {"core8.in", NoOptions(BmpFile({.width = 3, .height = 1, .bitCount = 8, .headerSize = 12},
                                       testimage::ColorTableBytes(Grey(256), 3), Bytes(4, 9)))},
        {"os2-64.in", NoOptions(BmpFile({.width = 4, .height = 1, .bitCount = 4, .clrUsed = 3, .headerSize = 64},
                                        testimage::ColorTableBytes(Grey(3)), Bytes(4, 0x12)))},
        {"rle8.in", WithOptions("invb", BmpFile({.width = 8, .height = 2, .bitCount = 8, .compression = 1},
                                                testimage::ColorTableBytes(Grey(16)), rle8))},
        {"rle4.in", NoOptions(BmpFile({.width = 9, .height = 2, .bitCount = 4, .compression = 2},
                                      testimage::ColorTableBytes(Grey(16)), rle4))},
        {"array.in", WithOptions("index=1", testimage::BitmapArray({plain1, plain1, plain1}))},
    };
    // Each seed becomes one file, named in the directory given.
    for (const auto& s : seeds)
        testimage::WriteFileBytes(dir + s.name, s.input);
    return 0;
}
