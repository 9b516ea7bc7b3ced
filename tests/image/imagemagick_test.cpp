// The cross-check with a real peer: ImageMagick's convert writes bitmap files
// in its three flavours (BMP3: 40-byte header, BMP2: OS/2 core header, BMP:
// the later 124-byte header), plain and run-length compressed, which we load;
// and it reads back what WriteDib writes. Both sides must see the same pixels.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bmpfilebytes.h"
#include "dibblock.h"
#include "dibpicture.h"
#include "image/bitmapstatus.h"
#include "image/dib.h"
#include "jpegwriter.h"
#include "platform/dibformat.h"
#include "platform/globalmemoryblock.h"
#include "platform/posixfilestream.h"
#include "tempdirectory.h"

namespace {

using platform::GlobalMemoryBlock;
using testimage::Bytes;
using testimage::Picture;

class ImageMagickPeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QUORBEL_CONVERT holds the path found when configuring; an empty value skips every test
        // of the fixture before its body runs.
        m_convert = QUORBEL_CONVERT;
        if (m_convert.empty())
            GTEST_SKIP() << "convert (imagemagick) was not found when configuring";
    }

    std::string PathOf(const std::string& name) const { return (m_dir.Path() / name).string(); }

    void Convert(const std::string& arguments) const
    {
        // Only the program path is quoted here; callers quote their own file names inside
        // arguments. The command text goes into the failure message.
        const std::string command = "'" + m_convert + "' " + arguments;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // The picture ImageMagick reads from a file.
    Picture MagickReads(const std::string& path) const
    {
        const std::string ppm = PathOf("magick.ppm");
        // The old PPM is removed first, so a convert that writes nothing cannot leave an earlier
        // case's picture to be compared.
        std::filesystem::remove(ppm);
        // -depth 8 makes convert write 8-bit samples, matching the 8-bit channels that
        // ExpectSamePicture compares.
        Convert("'" + path + "' -depth 8 'PPM:" + ppm + "'");
        return testimage::ReadPpmFile(ppm);
    }

    // The picture our loader reads from a file.
    static Picture WeRead(const std::string& path)
    {
        // On any status other than kBitmapOk the expectation records the failure and a 0x0 picture
        // comes back, which ExpectSamePicture then rejects.
        image::_TDIB dib{GlobalMemoryBlock()};
        const int status = dib.LoadFromFile(path);
        EXPECT_EQ(status, image::kBitmapOk);
        if (status != image::kBitmapOk)
            return {0, 0, {}};
        // Decodes the loaded header and pixels from m_pInfo over m_nDibSize bytes into the same
        // Picture form that MagickReads returns.
        return testimage::DecodeDib(dib.m_pInfo, dib.m_nDibSize);
    }

    std::string m_convert;
    TempDirectory m_dir;
};

// Channels may differ by `tolerance` (scaling 5- or 6-bit channels to 8 bits).
void ExpectSamePicture(const Picture& ours, const Picture& theirs, int tolerance = 0)
{
    ASSERT_EQ(ours.width, theirs.width);
    ASSERT_EQ(ours.height, theirs.height);
    // Two 0x0 pictures, for example when both reads failed, would otherwise pass as equal.
    ASSERT_GT(ours.width, 0);
    int differing = 0;
    for (int y = 0; y < ours.height; ++y) {
        for (int x = 0; x < ours.width; ++x) {
            const std::uint32_t a = ours.At(x, y), b = theirs.At(x, y);
            // Only the low three bytes of each packed pixel are compared, at shifts 0, 8 and 16.
            // With tolerance 1, 0x102030 against 0x112030 gives d = -1 and passes, while 0x122030
            // gives -2 and the pixel counts as differing.
            for (int shift : {0, 8, 16}) {
                const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
                if (d > tolerance || d < -tolerance) {
                    // Only the first five bad pixels are reported to keep the log short; counting
                    // goes on, so the final check shows the total.
                    if (++differing <= 5)
                        ADD_FAILURE() << "pixel " << x << "," << y << ": ours " << std::hex << a << ", theirs " << b;
                    // Leaving at the first bad channel makes each pixel count once, however many
                    // of its channels differ.
                    break;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// One convert run: its options and format prefix, what the output's header must hold, and the
// channel tolerance for ExpectSamePicture.
struct WrittenCase {
    const char* name;
    const char* options;        // convert's options before the output
    const char* format;         // BMP3, BMP2 or BMP
    std::uint32_t headerSize;   // what the file must hold, so the case tests what it says
    std::uint16_t bitCount;
    // The value at file offset 30; it is checked only for headers other than the 12-byte core
    // header, which has no compression field.
    std::uint32_t compression;
    // 1 for the 16-bit cases, whose 5- or 6-bit channels scale to 8 bits with rounding
    // differences.
    int tolerance;
};

TEST_F(ImageMagickPeer, FilesItWritesLoadWithTheSamePixels)
{
    // A single 37x23 pattern written as PPM is the source for every case.
    const std::string source = PathOf("muster.ppm");
    testimage::WritePpmFile(source, testimage::PatternPicture(37, 23));
    const WrittenCase cases[] = {
        {"BMP3 24 bits", "", "BMP3", 40, 24, 0, 0},
        {"BMP3 8 bits run-length", "-type Palette -compress RLE", "BMP3", 40, 8, 1, 0},
        {"BMP3 8 bits few colours run-length", "-colors 16 -type Palette -compress RLE", "BMP3", 40, 8, 1, 0},
        {"BMP3 4 bits", "-colors 16 -type Palette", "BMP3", 40, 4, 0, 0},
        {"BMP3 1 bit", "-monochrome", "BMP3", 40, 1, 0, 0},
        {"BMP3 16 bits 5-5-5", "-define bmp:subtype=RGB555", "BMP3", 40, 16, 3, 1},
        {"BMP3 16 bits 5-6-5", "-define bmp:subtype=RGB565", "BMP3", 40, 16, 3, 1},
        {"BMP2 24 bits", "", "BMP2", 12, 24, 0, 0},
        {"BMP2 8 bits", "-type Palette", "BMP2", 12, 8, 0, 0},
        {"BMP2 1 bit", "-monochrome", "BMP2", 12, 1, 0, 0},
        {"BMP 24 bits", "", "BMP", 124, 24, 0, 0},
        {"BMP 8 bits run-length", "-colors 64 -type Palette", "BMP", 124, 8, 1, 0},
        {"BMP 16 bits 5-6-5", "-define bmp:subtype=RGB565", "BMP", 124, 16, 3, 1},
        {"BMP 32 bits with alpha", "-alpha set -channel A -evaluate set 60% +channel", "BMP", 124, 32, 3, 0},
    };
    for (const WrittenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bmp = PathOf("peer.bmp");
        // The prefix before the colon chooses convert's BMP flavour; each case overwrites the same
        // peer.bmp.
        Convert("'" + source + "' " + c.options + " '" + c.format + ":" + bmp + "'");
        const Bytes file = testimage::ReadFileBytes(bmp);
        // The header size sits at offset 14, right after the 14-byte file header; 26 bytes reach
        // the core header's bit count at offsets 24 and 25.
        ASSERT_GE(file.size(), 26u);
        const std::uint32_t headerSize = platform::ReadLittleEndian32(&file[14]);
        ASSERT_EQ(headerSize, c.headerSize);
        // In the 12-byte core header width and height are 16-bit, so the bit count lies at 14 + 4
        // + 2 + 2 + 2 = 24. In the 40- and 124-byte headers they are 32-bit, which puts the bit
        // count at 28 and compression at 30.
        if (headerSize == 12) {
            EXPECT_EQ(platform::ReadLittleEndian16(&file[24]), c.bitCount);
        } else {
            EXPECT_EQ(platform::ReadLittleEndian16(&file[28]), c.bitCount);
            EXPECT_EQ(platform::ReadLittleEndian32(&file[30]), c.compression);
        }
        ExpectSamePicture(WeRead(bmp), MagickReads(bmp), c.tolerance);
    }
}

TEST_F(ImageMagickPeer, ReadsBackWhatWriteDibWrites)
{
    const Picture pattern = testimage::PatternPicture(37, 23);
    Picture sixteen = pattern;
    for (std::uint32_t& c : sixteen.pixels)
        c &= 0xC0C000;  // at most 16 colours
    Picture two = pattern;
    for (std::uint32_t& c : two.pixels)
        c = (c & 0x80) != 0 ? 0xFFFFFF : 0x203040;
    // Each case refers to pattern, sixteen or two, all of which outlive the loop.
    const struct {
        const char* name;
        const Picture& picture;
        testimage::PixelEncoding encoding;
        bool topDown;
        int tolerance;
    } cases[] = {
        {"24 bits", pattern, testimage::PixelEncoding::Bgr24, false, 0},
        {"24 bits top-down", pattern, testimage::PixelEncoding::Bgr24, true, 0},
        {"8 bits", sixteen, testimage::PixelEncoding::Indexed8, false, 0},
        {"4 bits", sixteen, testimage::PixelEncoding::Indexed4, false, 0},
        {"1 bit", two, testimage::PixelEncoding::Indexed1, false, 0},
        {"16 bits 5-6-5", pattern, testimage::PixelEncoding::Rgb565Masks, false, 1},
        {"32 bits", pattern, testimage::PixelEncoding::Bgr32, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The encoded block is both the source that WriteDib writes and the reference picture.
        GlobalMemoryBlock block = testimage::EncodePicture(c.picture, c.encoding, c.topDown);
        const std::string bmp = PathOf("ours.bmp");
        {
            platform::PosixFileStream out;
            ASSERT_TRUE(out.OpenForWriting(bmp));
            image::_TDIB writer{GlobalMemoryBlock()};
            ASSERT_EQ(writer.WriteDib(out, block), image::kBitmapOk);
        }
        // The reference is what the encoded block itself decodes to. ImageMagick must match it
        // within the case's tolerance, and our own loader must match it exactly.
        const unsigned char* bytes = block.Lock();
        const Picture ours = testimage::DecodeDib(bytes, block.Size());
        block.Unlock();
        ExpectSamePicture(ours, MagickReads(bmp), c.tolerance);
        ExpectSamePicture(WeRead(bmp), ours);
    }
}

TEST_F(ImageMagickPeer, OurRunLengthAndTopDownFilesReadAlike)
{
    std::vector<std::uint32_t> grey16;
    for (std::uint32_t i = 0; i < 16; ++i)
        grey16.push_back(i * 0x111111);
    std::vector<std::uint32_t> ramp256;
    for (std::uint32_t i = 0; i < 256; ++i)
        ramp256.push_back(i << 16 | (255 - i) << 8 | (i * 37 & 0xFF));

    // 4 bits, 11x4: runs from odd positions, a literal run, a move and an end of line on each row.
    const Bytes rle4 = {
        3, 0x12, 4, 0x34, 0, 3, 0x56, 0x70, 1, 0xF0, 0, 0,
        1, 0x90, 0, 2, 2, 0, 5, 0xAB, 0, 0,
        11, 0xCD, 0, 0,
        0, 5, 0x12, 0x34, 0x50, 0, 0, 1,
        0, 0,  // ImageMagick reads one word beyond the end of bitmap code
    };
    // 8 bits, 9x5 from stored rows.
    std::vector<Bytes> rows8;
    for (int y = 0; y < 5; ++y) {
        Bytes row(9);
        for (int x = 0; x < 9; ++x)
            row[x] = static_cast<unsigned char>(x < 4 ? 7 * y : 30 + x * y);
        rows8.push_back(row);
    }
    Bytes topDown;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            topDown.insert(topDown.end(), {static_cast<unsigned char>(40 * x), static_cast<unsigned char>(80 * y), 200});
        topDown.insert(topDown.end(), 3, 0);
    }
    // BmpFile builds a whole file from header fields, colour table and pixel bytes. Compression 2
    // is 4-bit run-length, 1 is 8-bit run-length, and a negative height stores rows top-down.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"4-bit run-length", testimage::BmpFile({.width = 11, .height = 4, .bitCount = 4, .compression = 2},
                                                testimage::ColorTableBytes(grey16), rle4)},
        {"8-bit run-length", testimage::BmpFile({.width = 9, .height = 5, .bitCount = 8, .compression = 1},
                                                testimage::ColorTableBytes(ramp256), testimage::EncodeRle8(rows8))},
        {"24 bits top-down", testimage::BmpFile({.width = 3, .height = -3, .bitCount = 24}, {}, topDown)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bmp = PathOf("eigen.bmp");
        testimage::WriteFileBytes(bmp, c.file);
        // No tolerance is used, since palette entries and 24-bit samples carry over exactly.
        ExpectSamePicture(WeRead(bmp), MagickReads(bmp));
    }
}

}  // namespace
