/*
 * Tests image::JpegFileToDib, which decodes a JPEG file into a packed DIB in a GlobalMemoryBlock.
 * The DIB has a 40-byte header, a 256-entry grey ramp for one-component pictures, and bottom-up
 * rows padded to four bytes. Pictures come from testimage::WriteJpegFile in the fixture's
 * temporary directory; hostile variants are made by editing those bytes, by hand or with the
 * jpegbytes helpers. Results are checked against fixed sizes and against djpeg's BMP output byte
 * for byte. Failures are checked through GlobalMemoryBlock::LiveCount and the open descriptor
 * count staying unchanged, the text printed to standard error, and the status reported by the
 * overload that takes limits.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "image/bitmapstatus.h"
#include "image/dib.h"
#include "image/jpegfiletodib.h"
#include "image/picturelimits.h"
#include "jpegbytes.h"
#include "jpegwriter.h"
#include "platform/dibformat.h"
#include "platform/globalmemoryblock.h"
#include "tempdirectory.h"

namespace {

using platform::GlobalMemoryBlock;
using platform::ReadLittleEndian16;
using platform::ReadLittleEndian32;
using testimage::JpegColours;
using testimage::JpegOptions;

std::vector<unsigned char> BlockBytes(GlobalMemoryBlock& block)
{
    // The bytes are copied out between Lock and Unlock, so tests inspect a vector and leave the
    // block unlocked as they found it.
    const unsigned char* at = block.Lock();
    std::vector<unsigned char> bytes(at, at + block.Size());
    block.Unlock();
    return bytes;
}

long OpenFileCount()
{
    // Counts the entries of /proc/self/fd. The iterator's own descriptor appears in every count
    // alike, so a difference between two counts still shows a file left open.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
}

// Offset of the first baseline frame header (its marker's first byte).
std::size_t FrameHeaderAt(const std::vector<unsigned char>& jpeg)
{
    // Only code 0xC0, the baseline frame, is sought here; a miss records a failure and returns
    // offset 0.
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0)
            return i;
    }
    ADD_FAILURE() << "no baseline frame header";
    return 0;
}

class JpegFileToDib : public ::testing::Test {
protected:

    std::string PathOf(const std::string& name) const { return (m_dir.Path() / name).string(); }

    // Writes a test-pattern picture and returns its path.
    std::string WritePicture(const std::string& name, int width, int height, JpegColours colours,
                             const JpegOptions& options = {}) const
    {
        // Grey has one component and Rgb three; any other value gets four, as CMYK does.
        const int components = colours == JpegColours::Grey ? 1 : colours == JpegColours::Rgb ? 3 : 4;
        const std::string path = PathOf(name);
        testimage::WriteJpegFile(path, width, height, colours,
                                 testimage::TestPattern(width, height, components), options);
        return path;
    }

    TempDirectory m_dir;
};

// Checks the fields that every block from JpegFileToDib must carry, including a fixed density of
// 2953 in both directions whatever the file says.
void ExpectHeader(const std::vector<unsigned char>& dib, std::int32_t width, std::int32_t height,
                  std::uint16_t bitCount, std::uint32_t imageSize, std::uint32_t colors)
{
    ASSERT_GE(dib.size(), 40u);
    const platform::DibInfoHeader h = platform::ReadDibInfoHeader(dib.data());
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, width);
    EXPECT_EQ(h.biHeight, height);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, bitCount);
    EXPECT_EQ(h.biCompression, 0u);
    EXPECT_EQ(h.biSizeImage, imageSize);
    EXPECT_EQ(h.biXPelsPerMeter, 2953u);
    EXPECT_EQ(h.biYPelsPerMeter, 2953u);
    EXPECT_EQ(h.biClrUsed, colors);
    EXPECT_EQ(h.biClrImportant, 0u);
}

TEST_F(JpegFileToDib, GreyPictureGetsRampAndBottomUpRows)
{
    const std::string path = PathOf("grau.jpg");
    // Top row black, bottom row white.
    testimage::WriteJpegFile(path, 3, 2, JpegColours::Grey, {0, 0, 0, 255, 255, 255}, {.quality = 100});
    GlobalMemoryBlock block = image::JpegFileToDib(path);
    ASSERT_TRUE(block);
    EXPECT_EQ(block.LockCount(), 0u) << "handed over unlocked";
    const std::vector<unsigned char> dib = BlockBytes(block);
    // 1072 = 40 header + 256 x 4 ramp + 2 rows x 4 bytes, where 3 one-byte pixels pad to 4.
    ASSERT_EQ(dib.size(), 1072u);
    ExpectHeader(dib, 3, 2, 8, 8, 256);
    for (int i = 0; i < 256; ++i) {
        const unsigned char* entry = &dib[40 + 4 * i];
        EXPECT_TRUE(entry[0] == i && entry[1] == i && entry[2] == i && entry[3] == 0) << i;
    }
    // Rows start at 40 + 1024 = 1064. Bottom-up order puts the white bottom row there and the
    // black top row at 1068; the 192 and 64 thresholds leave room for compression error.
    const unsigned char* bottom = &dib[1064];
    const unsigned char* top = &dib[1068];
    for (int x = 0; x < 3; ++x) {
        EXPECT_GE(bottom[x], 192) << "the picture's bottom row is stored first";
        EXPECT_LT(top[x], 64) << "the picture's top row is stored second";
    }
    EXPECT_EQ(bottom[3], 0) << "padding";
    EXPECT_EQ(top[3], 0) << "padding";
}

TEST_F(JpegFileToDib, ColourPictureGetsPaddedBlueGreenRedRows)
{
    // The file's own density must not reach the block.
    const std::string path = WritePicture("farbe.jpg", 5, 1, JpegColours::Rgb, {.dotsPerInch = 300});
    GlobalMemoryBlock block = image::JpegFileToDib(path);
    ASSERT_TRUE(block);
    const std::vector<unsigned char> dib = BlockBytes(block);
    // 5 pixels x 3 bytes = 15, padded to 16; 40 + 16 = 56 with no colour table, hence biClrUsed 0.
    ASSERT_EQ(dib.size(), 56u);
    ExpectHeader(dib, 5, 1, 24, 16, 0);
    EXPECT_EQ(dib[55], 0) << "the row's sixteenth byte is padding";

    const std::string solid = PathOf("einfarbig.jpg");
    std::vector<unsigned char> samples;
    for (int i = 0; i < 8 * 8; ++i)
        samples.insert(samples.end(), {200, 100, 50});
    // Quality 100 with full chroma on one flat colour lets the test expect the exact samples back,
    // stored blue, green, red.
    testimage::WriteJpegFile(solid, 8, 8, JpegColours::Rgb, samples, {.quality = 100, .fullChroma = true});
    GlobalMemoryBlock solidBlock = image::JpegFileToDib(solid);
    ASSERT_TRUE(solidBlock);
    const std::vector<unsigned char> solidDib = BlockBytes(solidBlock);
    // 8 pixels x 3 = 24 bytes per row, already a multiple of four, so 8 rows add 192 bytes with no
    // padding.
    ASSERT_EQ(solidDib.size(), 40u + 24 * 8);
    // Stepping by 3 from offset 40 reaches every pixel, because these rows carry no padding.
    for (std::size_t at = 40; at < solidDib.size(); at += 3) {
        ASSERT_EQ(solidDib[at], 50) << at;
        ASSERT_EQ(solidDib[at + 1], 100) << at;
        ASSERT_EQ(solidDib[at + 2], 200) << at;
    }
}

TEST_F(JpegFileToDib, BlockIsAdoptedByTheBitmapObject)
{
    // 79 x 3 = 237 bytes per row, padded to 240, over 550 rows.
    const std::string path = WritePicture("banner.jpg", 79, 550, JpegColours::Rgb);
    // An unchanged live count after the scope shows the block handed to _TDIB was released with
    // it.
    const long live = GlobalMemoryBlock::LiveCount();
    {
        image::_TDIB dib(image::JpegFileToDib(path));
        ASSERT_TRUE(dib.m_hDib);
        EXPECT_EQ(dib.m_nWidth, 79);
        EXPECT_EQ(dib.m_nHeight, 550);
        EXPECT_EQ(dib.m_nBitCount, 24);
        EXPECT_EQ(dib.m_nDibSize, dib.m_hDib.Size());
        // Pixel bits follow the 40-byte header directly, since 24-bit pictures have no colour
        // table.
        EXPECT_EQ(dib.m_pBits - dib.m_pInfo, 40);
    }
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
}

// The pixel rows (and for greyscale the colour table) that djpeg -bmp writes
// for a file are the ones in our block, byte for byte.
struct PeerCase {
    const char* name;
    int width;
    int height;
    JpegColours colours;
    JpegOptions options;
};

TEST_F(JpegFileToDib, RowsMatchDjpegBmpOutput)
{
    // QUORBEL_DJPEG holds the path found when configuring; empty means skip.
    const std::string djpeg = QUORBEL_DJPEG;
    if (djpeg.empty())
        GTEST_SKIP() << "djpeg (libjpeg-turbo-progs) was not found when configuring";
    const PeerCase cases[] = {
        {"colour 37x23", 37, 23, JpegColours::Rgb, {.quality = 85}},
        {"colour 37x23 4:4:4 progressive", 37, 23, JpegColours::Rgb,
         {.quality = 75, .progressive = true, .fullChroma = true}},
        {"colour 64x48 low quality", 64, 48, JpegColours::Rgb, {.quality = 30}},
        {"colour 1x1", 1, 1, JpegColours::Rgb, {}},
        {"colour 301x203, rows of odd length across many block rows", 301, 203, JpegColours::Rgb, {}},
        {"grey 13x7", 13, 7, JpegColours::Grey, {}},
        {"grey 17x9 progressive", 17, 9, JpegColours::Grey, {.progressive = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string jpeg = WritePicture("peer.jpg", c.width, c.height, c.colours, c.options);
        const std::string bmp = PathOf("peer.bmp");
        const std::string command = "'" + djpeg + "' -bmp -outfile '" + bmp + "' '" + jpeg + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::vector<unsigned char> file = testimage::ReadFileBytes(bmp);
        ASSERT_GE(file.size(), 54u);
        ASSERT_EQ(file[0], 'B');
        ASSERT_EQ(file[1], 'M');
        // djpeg's file header gives the pixel offset at bytes 10 to 13, and its info header starts
        // at 14.
        const std::uint32_t pixelOffset = ReadLittleEndian32(&file[10]);
        const platform::DibInfoHeader peer = platform::ReadDibInfoHeader(&file[14]);

        GlobalMemoryBlock block = image::JpegFileToDib(jpeg);
        ASSERT_TRUE(block);
        const std::vector<unsigned char> dib = BlockBytes(block);
        const platform::DibInfoHeader ours = platform::ReadDibInfoHeader(dib.data());
        EXPECT_EQ(ours.biWidth, peer.biWidth);
        EXPECT_EQ(ours.biHeight, peer.biHeight);
        EXPECT_EQ(ours.biBitCount, peer.biBitCount);
        // Our table size comes from biClrUsed (256 for grey, 0 for colour) and the row bytes from
        // biSizeImage; the block must hold exactly header, table and rows.
        const std::size_t tableBytes = 4 * static_cast<std::size_t>(ours.biClrUsed);
        const std::size_t pixelBytes = ours.biSizeImage;
        ASSERT_EQ(dib.size(), 40 + tableBytes + pixelBytes);
        ASSERT_GE(file.size(), pixelOffset + pixelBytes);
        EXPECT_TRUE(std::equal(dib.begin() + 40 + static_cast<std::ptrdiff_t>(tableBytes), dib.end(),
                               file.begin() + pixelOffset))
            << "pixel rows differ";
        if (tableBytes != 0) {
            // djpeg's table lies right after its info header of peer.biSize bytes, and must end
            // before its pixel data.
            ASSERT_GE(pixelOffset, 14 + peer.biSize + tableBytes);
            EXPECT_TRUE(std::equal(dib.begin() + 40, dib.begin() + 40 + static_cast<std::ptrdiff_t>(tableBytes),
                                   file.begin() + 14 + peer.biSize))
                << "colour tables differ";
        }
    }
}

TEST_F(JpegFileToDib, MissingFileSaysSoOnStandardError)
{
    const std::string path = PathOf("fehlt.jpg");
    testing::internal::CaptureStderr();
    const GlobalMemoryBlock block = image::JpegFileToDib(path);
    // The block is null and the only output is this one line.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "can't open " + path + "\n");
    EXPECT_FALSE(block);
}

TEST_F(JpegFileToDib, CutInsidePictureDataStillDecodesWithAWarning)
{
    const std::string path = WritePicture("abgeschnitten.jpg", 64, 64, JpegColours::Rgb);
    std::vector<unsigned char> bytes = testimage::ReadFileBytes(path);
    // Cutting to two thirds ends the file inside the entropy-coded data of the 64x64 picture; the
    // header survives intact.
    bytes.resize(bytes.size() * 2 / 3);
    testimage::WriteFileBytes(path, bytes);
    testing::internal::CaptureStderr();
    const GlobalMemoryBlock block = image::JpegFileToDib(path);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(block) << "a warning does not stop the decoding";
    EXPECT_NE(messages.find("Premature end of JPEG file"), std::string::npos) << messages;
}

struct FailureCase {
    const char* name;
    // Builds the damaged file from the 24x16 colour source; cases that need another source capture
    // it and ignore the argument.
    std::function<std::vector<unsigned char>(const std::vector<unsigned char>& jpeg)> bytes;
    const char* message;   // part of what the library writes; "" for silence
    int status;            // as the call with limits reports it
};

TEST_F(JpegFileToDib, FailuresGiveNullAndLeaveNothingBehind)
{
    const std::string sourcePath = WritePicture("quelle.jpg", 24, 16, JpegColours::Rgb);
    const std::vector<unsigned char> jpeg = testimage::ReadFileBytes(sourcePath);
    const std::string cmykPath = WritePicture("cmyk.jpg", 16, 16, JpegColours::Cmyk);
    const std::vector<unsigned char> cmyk = testimage::ReadFileBytes(cmykPath);
    const std::vector<unsigned char> progressive =
        testimage::ReadFileBytes(WritePicture("progressiv.jpg", 16, 16, JpegColours::Grey, {.progressive = true}));

    // Cases cover bad input (a rejected header, an unsupported CMYK picture, a second frame) and
    // size limits. The limit cases are a block too large for 32 bits, a block over the default
    // limit, progressive coefficients that do not fit beside the block, and one scan over
    // kMaxJpegScans.
    const FailureCase cases[] = {
        {"text file",
         [](const auto&) {
             const std::string text = "BETRAG;LAUFZEIT;ZINSSATZ\n10000;12;5\n";
             return std::vector<unsigned char>(text.begin(), text.end());
         },
         "Not a JPEG file", image::kBitmapNotBitmap},
        {"empty file", [](const auto&) { return std::vector<unsigned char>(); }, "Empty input file",
         image::kBitmapNotBitmap},
        {"CMYK picture", [&](const auto&) { return cmyk; }, "", image::kBitmapNotBitmap},
        {"cut inside the header",
         [](const auto& j) { return std::vector<unsigned char>(j.begin(), j.begin() + 40); }, "JPEG",
         image::kBitmapNotBitmap},
        {"second frame header after the picture (fails after the block exists)",
         [](const auto& j) {
             const std::size_t sof = FrameHeaderAt(j);
             // The length field counts its own two bytes, so the whole segment runs from sof to
             // sof + 2 + length.
             const std::size_t length = static_cast<std::size_t>(j[sof + 2]) << 8 | j[sof + 3];
             std::vector<unsigned char> bytes(j.begin(), j.end() - 2);  // without the end marker
             bytes.insert(bytes.end(), j.begin() + static_cast<std::ptrdiff_t>(sof),
                          j.begin() + static_cast<std::ptrdiff_t>(sof + 2 + length));
             // The copied frame header sits after the scan data, followed by the end marker again.
             bytes.insert(bytes.end(), {0xFF, 0xD9});
             return bytes;
         },
         "two SOF markers", image::kBitmapNotBitmap},
        {"block beyond 32 bits (65500 x 65500 colour)",
         [](const auto& j) {
             std::vector<unsigned char> bytes = j;
             const std::size_t sof = FrameHeaderAt(bytes);
             // 0xFFDC is 65500; 65500 x 3 = 196500 bytes per row times 65500 rows is about 12.9
             // billion, above 2^32.
             bytes[sof + 5] = bytes[sof + 7] = 0xFF;  // height and width 0xFFDC
             bytes[sof + 6] = bytes[sof + 8] = 0xDC;
             return bytes;
         },
         "", image::kBitmapNoMemory},
        {"block beyond the limit (10000 x 10000 colour)",
         [](const auto& j) { return testimage::WithClaimedSize(j, 10000, 10000); }, "", image::kBitmapNoMemory},
        {"progressive, more coefficients than the limit leaves beside the block",
         [&](const auto&) { return testimage::WithClaimedSize(progressive, 12000, 12000); },
         "Backing store not supported", image::kBitmapNoMemory},
        {"progressive, one scan more than allowed",
         [&](const auto&) { return testimage::WithScanCount(progressive, image::kMaxJpegScans + 1); },
         "scans, decoding stopped", image::kBitmapNotBitmap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("kaputt.jpg");
        // Every case writes over the same kaputt.jpg.
        testimage::WriteFileBytes(path, c.bytes(jpeg));
        const long live = GlobalMemoryBlock::LiveCount();
        // Both counts are taken before the two calls, so a leak from either call shows.
        const long files = OpenFileCount();
        testing::internal::CaptureStderr();
        const GlobalMemoryBlock block = image::JpegFileToDib(path);
        int status = -1;
        // The second call uses default JpegLimits and asks for the status; both calls must give a
        // null block.
        const GlobalMemoryBlock again = image::JpegFileToDib(path, image::JpegLimits{}, &status);
        std::string messages = testing::internal::GetCapturedStderr();
        // Both calls print the same text, so the first half is one call's output; for example,
        // "X\nX\n" becomes "X\n".
        messages.resize(messages.size() / 2);  // the same again from the second call
        EXPECT_FALSE(block);
        EXPECT_FALSE(again);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live) << "no block left behind";
        EXPECT_EQ(OpenFileCount(), files) << "the file is closed";
        // An empty message means both calls must stay completely silent.
        if (*c.message == '\0')
            EXPECT_EQ(messages, "");
        else
            EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
    }
}

TEST_F(JpegFileToDib, LimitsAreCheckedFromTheHeader)
{
    // 3 x 2 grey gives 40 + 1024 + 8 = 1072 bytes and 6 pixels.
    const std::string path = WritePicture("klein.jpg", 3, 2, JpegColours::Grey);  // a block of 1072 bytes
    // 1072 passes and 1071 fails, so the byte limit is inclusive, and 0 sets no limit. The pixel
    // limit is inclusive too: 6 passes and 5 fails.
    struct {
        image::JpegLimits limits;
        int status;
    } cases[] = {
        {{.maxBlockBytes = 1072}, image::kBitmapOk},
        {{.maxBlockBytes = 1071}, image::kBitmapNoMemory},
        {{.maxBlockBytes = 0}, image::kBitmapOk},
        {{.maxPixels = 6}, image::kBitmapOk},
        {{.maxPixels = 5}, image::kBitmapNoMemory},
        {{.maxBlockBytes = 1072, .maxPixels = 6}, image::kBitmapOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.limits.maxBlockBytes) + " bytes, " + std::to_string(c.limits.maxPixels) +
                     " pixels");
        const long live = GlobalMemoryBlock::LiveCount();
        int status = -1;
        GlobalMemoryBlock block = image::JpegFileToDib(path, c.limits, &status);
        EXPECT_EQ(status, c.status);
        // A block exists exactly when the status is kBitmapOk, and then it has the full 1072
        // bytes.
        EXPECT_EQ(static_cast<bool>(block), c.status == image::kBitmapOk);
        if (block) {
            EXPECT_EQ(block.Size(), 1072u);
        }
        // The block is freed here, so the live count shows that nothing else from the call
        // survives.
        block.Free();
        EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
    }
}

TEST_F(JpegFileToDib, AsManyScansAsAllowedStillDecode)
{
    const std::string path = WritePicture("progressiv.jpg", 16, 16, JpegColours::Grey, {.progressive = true});
    const std::vector<unsigned char> jpeg = testimage::ReadFileBytes(path);
    // The source must have fewer scans than allowed, so that WithScanCount has to add copies.
    ASSERT_LT(testimage::ScanCount(jpeg), image::kMaxJpegScans);
    // Exactly kMaxJpegScans must still decode; one more fails in
    // FailuresGiveNullAndLeaveNothingBehind.
    testimage::WriteFileBytes(path, testimage::WithScanCount(jpeg, image::kMaxJpegScans));
    testing::internal::CaptureStderr();
    int status = -1;
    const GlobalMemoryBlock block = image::JpegFileToDib(path, image::JpegLimits{}, &status);
    // The captured text is dropped; only the block and status matter here.
    testing::internal::GetCapturedStderr();  // the repeated scans draw a warning
    EXPECT_TRUE(block);
    EXPECT_EQ(status, image::kBitmapOk);
}

TEST_F(JpegFileToDib, ANamedPipeIsNotOpened)
{
    const std::string path = PathOf("rohr.jpg");
    // Opening a FIFO for reading blocks until a writer appears, so a loader that opened it would
    // wait forever.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    alarm(60);  // should the open block after all, the test ends instead of hanging
    testing::internal::CaptureStderr();
    int status = -1;
    const GlobalMemoryBlock block = image::JpegFileToDib(path, image::JpegLimits{}, &status);
    const std::string messages = testing::internal::GetCapturedStderr();
    // Cancels the pending alarm so it cannot fire during later tests.
    alarm(0);
    EXPECT_FALSE(block);
    // A pipe is refused with kBitmapCannotOpen and the same message a missing file gets.
    EXPECT_EQ(status, image::kBitmapCannotOpen);
    EXPECT_EQ(messages, "can't open " + path + "\n");
}

}  // namespace
