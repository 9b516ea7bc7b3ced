// Writes the seed pictures for the JPEG fuzz target into the directory given
// as the only argument: greyscale, colour (4:2:0 and 4:4:4, baseline and
// progressive) and CMYK, all small, all made by our own writer.
#include <cstdio>
#include <string>

#include "jpegwriter.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: jpeg_fuzz_seeds DIR\n", stderr);
        return 2;
    }
    using testimage::JpegColours;
    const std::string dir = std::string(argv[1]) + "/";
    struct Seed {
        const char* name;
        int width, height;
        JpegColours colours;
        testimage::JpegOptions options;
    } seeds[] = {
        {"grey.jpg", 8, 8, JpegColours::Grey, {}},
        {"grey-progressive.jpg", 19, 5, JpegColours::Grey, {.progressive = true}},
        {"colour.jpg", 16, 16, JpegColours::Rgb, {}},
        {"colour-odd.jpg", 13, 3, JpegColours::Rgb, {.quality = 50}},
        {"colour-444-progressive.jpg", 17, 9, JpegColours::Rgb, {.progressive = true, .fullChroma = true}},
        {"cmyk.jpg", 8, 8, JpegColours::Cmyk, {}},
    };
    for (const Seed& s : seeds) {
        const int components = s.colours == JpegColours::Grey ? 1 : s.colours == JpegColours::Rgb ? 3 : 4;
        testimage::WriteJpegFile(dir + s.name, s.width, s.height, s.colours,
                                 testimage::TestPattern(s.width, s.height, components), s.options);
    }
    return 0;
}
