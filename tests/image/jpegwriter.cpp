// The library's compressor driven with its defaults plus the few options the
// tests vary.
#include "jpegwriter.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

namespace testimage {

// Checks the sample count and opens the file, then drives libjpeg through create, set the picture,
// set defaults, apply options, start, write each scanline, finish and destroy, and closes the
// file. A size mismatch or a path that cannot be opened prints a message and aborts instead of
// returning.
void WriteJpegFile(const std::string& path, int width, int height, JpegColours colours,
                   const std::vector<unsigned char>& samples, const JpegOptions& options)
{
    // Grey has 1 component, Rgb 3, and any other value (Cmyk) 4. The in_color_space choice below
    // follows the same three-way test, so the two must stay in step.
    const int components = colours == JpegColours::Grey ? 1 : colours == JpegColours::Rgb ? 3 : 4;
    // The vector must hold exactly width*height*components bytes. For example, 5x2 Rgb needs 30.
    // The product is formed in size_t so that large pictures do not overflow int.
    if (width < 1 || height < 1 ||
        samples.size() != static_cast<std::size_t>(width) * height * components) {
        std::fputs("WriteJpegFile: the samples do not match the picture size\n", stderr);
        std::abort();
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(path.c_str());
        std::abort();
    }

    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = colours == JpegColours::Grey ? JCS_GRAYSCALE
                           : colours == JpegColours::Rgb ? JCS_RGB
                                                         : JCS_CMYK;
    // jpeg_set_defaults reads in_color_space and input_components, so both must be set before it.
    // Every option below overrides a default, so it must come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    if (options.progressive)
        jpeg_simple_progression(&cinfo);
    // Sampling factors of 1 on every component keep the chroma at full resolution instead of the
    // default subsampling.
    if (options.fullChroma) {
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    }
    if (options.dotsPerInch > 0) {
        // A density_unit of 1 means dots per inch in the JFIF header. The same value is used for
        // both axes.
        cinfo.density_unit = 1;
        cinfo.X_density = cinfo.Y_density = static_cast<UINT16>(options.dotsPerInch);
    }
    jpeg_start_compress(&cinfo, TRUE);
    // Rows are packed with no padding, so row y starts at y*rowBytes. For example, width 10 Rgb
    // gives 30 bytes per row.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * components;
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines takes non-const row pointers, hence the const_cast. next_scanline
        // grows by the rows each call accepts, so the loop stops after image_height rows.
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * rowBytes);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

// Each sample depends only on x, y and the component index. Checker cells of (3+c) by (4+c)
// samples alternate between a gradient and a lighter half-inverted one, so every component gets
// its own edges.
std::vector<unsigned char> TestPattern(int width, int height, int components)
{
    std::vector<unsigned char> samples(static_cast<std::size_t>(width) * height * components);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < components; ++c) {
                // For example, x=1, y=1, c=0 gives (40+23)%256 = 63.
                const int gradient = (x * (40 + 17 * c) + y * (23 + 9 * c)) % 256;
                const bool edge = ((x / (3 + c)) + (y / (4 + c))) % 2 == 0;
                samples[i++] = static_cast<unsigned char>(edge ? gradient : 255 - gradient / 2);
            }
        }
    }
    return samples;
}

std::vector<unsigned char> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A path that cannot be opened yields an empty vector, not an error.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testimage
