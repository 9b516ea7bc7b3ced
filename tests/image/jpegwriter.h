// Writes the JPEG pictures that the image tests, the benchmark and the fuzz
// seeds use, with the library's compressor, so that every test picture is made
// by our own code. A compressor error ends the program with the library's
// message: these are pictures we build ourselves, so that is a broken machine.
#pragma once

#include <string>
#include <vector>

namespace testimage {

enum class JpegColours { Grey, Rgb, Cmyk };

struct JpegOptions {
    int quality = 90;
    bool progressive = false;
    bool fullChroma = false;    // 4:4:4 instead of the library's default 4:2:0
    int dotsPerInch = 0;        // 0: the library's default density
};

// samples: rows top first, components interleaved (1 for Grey, 3 for Rgb, 4 for Cmyk).
void WriteJpegFile(const std::string& path, int width, int height, JpegColours colours,
                   const std::vector<unsigned char>& samples, const JpegOptions& options = {});

// A deterministic picture with edges and gradients in every component.
std::vector<unsigned char> TestPattern(int width, int height, int components);

// The whole file as bytes, and back.
std::vector<unsigned char> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace testimage
