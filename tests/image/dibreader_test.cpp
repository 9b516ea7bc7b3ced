/*
 * Tests how image::_TDIB loads BMP bytes and files. Each case builds a file with the bmpfilebytes
 * helpers, loads it through LoadBytes, a MemoryFileStream or a path, and checks the returned
 * status, the object's fields and the block it keeps. The tests expect the block to hold a 40-byte
 * information header, then masks or colour table, then rows, and they check m_pInfo, m_pMasks,
 * m_pColors and m_pBits against those offsets. GlobalMemoryBlock::LiveCount is sampled around
 * loads, so a failed load must leave no block alive and a repeated load must replace its block
 * rather than add one. Option strings are tested for the inv, invb and index= tokens, their case,
 * their separators and the cut at 103 characters.
 */
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmapfixture.h"
#include "bmpfilebytes.h"
#include "image/bitmapstatus.h"
#include "image/dib.h"
#include "image/picturelimits.h"
#include "jpegwriter.h"
#include "platform/globalmemoryblock.h"
#include "platform/memoryfilestream.h"
#include "tempdirectory.h"

namespace {

using platform::GlobalMemoryBlock;
using testimage::Append32;
using testimage::BmpFile;
using testimage::BmpHeader;
using testimage::Bytes;
using testimage::ColorTableBytes;
using testimage::LoadBytes;
using testimage::Loaded;

// Colours as 0xRRGGBB, the form loaded.Colour is compared against.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

Bytes Repeat(std::size_t count, unsigned char value)
{
    return Bytes(count, value);
}

// A 2x2 24-bit file with a given header size (and its fields as far as it reaches).
Bytes Plain24(std::uint32_t headerSize = 40)
{
    // 2x2 at 24 bits: 6 bytes a row padded to 8, so 16 pixel bytes of 0x5A.
    BmpHeader h{.width = 2, .height = 2, .bitCount = 24, .headerSize = headerSize};
    return BmpFile(h, {}, Repeat(16, 0x5A));
}

// The pixel bytes are 0x11 filler of a fixed length, whatever the header describes, so each error
// case below comes from the header fields alone.
Bytes WithHeader(BmpHeader h, std::size_t pixelBytes = 64)
{
    return BmpFile(h, {}, Repeat(pixelBytes, 0x11));
}

// A 1-bit, 10x1 file with a two-colour table (red, blue).
Bytes OneBit()
{
    // The 10 one-bit pixels fill the first 10 bits of a row padded to 4 bytes; the option tests
    // rely on the first byte 0xA5 and its bit inverse 0x5A.
    return BmpFile({.width = 10, .height = 1, .bitCount = 1}, ColorTableBytes({kRed, kBlue}),
                   {0xA5, 0xC0, 0x00, 0x00});
}

// A single-row 24-bit file whose width is its marker: 3 * width bytes rounded up to a multiple of
// 4, so width 5 gives 16 bytes.
Bytes Member(std::int32_t width)
{
    return BmpFile({.width = width, .height = 1, .bitCount = 24}, {},
                   Repeat((3 * static_cast<std::size_t>(width) + 3) / 4 * 4, 0x33));
}

// ------------------------------------------------------------------ errors

struct ErrorCase {
    const char* name;
    Bytes file;
    // Option string passed to the loader, or null for none.
    const char* options;
    // Status the load must return; 0 is success in the other tests.
    int status;
    bool keepsBlock;  // found after the block was allocated
};

TEST(DibReader, EachFaultGivesItsStatus)
{
    // A three-member chain would need no broken link, so two members suffice for the index=1
    // lookup to follow the first entry's link.
    Bytes brokenLink = testimage::BitmapArray({Member(1), Member(2)});
    brokenLink[6] = 200;  // the first entry's link now points into nowhere
    Bytes truncated = Plain24();
    // Dropping the final byte leaves the last row one byte short, which the table expects to be
    // found after allocation.
    truncated.resize(truncated.size() - 1);
    // "BM" plus four zero bytes is 6 bytes, shorter than the 14-byte file header.
    Bytes headerOnly = {'B', 'M'};
    Append32(headerOnly, 0);

    // A case with keepsBlock false must end with no block and null pointers; with true, the block
    // stays allocated and locked once, holding the rows read so far.
    const ErrorCase cases[] = {
        {"empty stream", {}, nullptr, image::kBitmapNotBitmap, false},
        {"no signature", Bytes{'M', 'B', 0, 0, 0, 0}, nullptr, image::kBitmapNotBitmap, false},
        {"only the signature", Bytes{'B', 'M'}, nullptr, image::kBitmapNotBitmap, false},
        {"file header cut short", headerOnly, nullptr, image::kBitmapNotBitmap, false},
        {"unknown header size", Plain24(100), nullptr, image::kBitmapNotBitmap, false},
        {"header size 13", Plain24(13), nullptr, image::kBitmapNotBitmap, false},
        {"array link to no entry", brokenLink, "index=1", image::kBitmapNotBitmap, false},
        {"array member is no BM", [] {
             Bytes a = testimage::BitmapArray({Member(1)});
             // Byte 14 follows the 14-byte array entry, so this overwrites the first byte of the
             // member's own "BM" signature.
             a[14] = 'X';
             return a;
         }(), nullptr, image::kBitmapNotBitmap, false},
        {"width 0", WithHeader({.width = 0}), nullptr, image::kBitmapEmpty, false},
        {"height 0", WithHeader({.height = 0}), nullptr, image::kBitmapEmpty, false},
        {"core width 0", WithHeader({.width = 0, .headerSize = 12}), nullptr, image::kBitmapEmpty, false},
        {"negative width", WithHeader({.width = -2}), nullptr, image::kBitmapEmpty, false},
        {"planes 2", WithHeader({.planes = 2}), nullptr, image::kBitmapBadPlanes, false},
        {"core planes 2", WithHeader({.planes = 2, .headerSize = 12}), nullptr, image::kBitmapBadPlanes, false},
        {"2 bits per pixel", WithHeader({.bitCount = 2}), nullptr, image::kBitmapBadBitCount, false},
        {"0 bits per pixel", WithHeader({.bitCount = 0}), nullptr, image::kBitmapBadBitCount, false},
        {"core 16 bits per pixel", WithHeader({.bitCount = 16, .headerSize = 12}), nullptr,
         image::kBitmapBadBitCount, false},
        {"run-length stored top-down", WithHeader({.height = -2, .bitCount = 8, .compression = 1}),
         nullptr, image::kBitmapNotBitmap, false},
        {"4-bit run-length stored top-down", WithHeader({.height = -2, .bitCount = 4, .compression = 2}),
         nullptr, image::kBitmapNotBitmap, false},
        {"rows beyond 32 bits", WithHeader({.width = 70000, .height = 70000}), nullptr,
         image::kBitmapNoMemory, false},
        {"height -2^31", WithHeader({.width = 1, .height = INT32_MIN, .bitCount = 32}), nullptr,
         image::kBitmapNoMemory, false},
        {"index 3 of three", testimage::BitmapArray({Member(1), Member(2), Member(3)}), "index=3",
         image::kBitmapNoSuchMember, false},
        {"rows end early", truncated, nullptr, image::kBitmapShortData, true},
        {"no rows at all", [] {
             Bytes b = Plain24();
             // 14 file-header bytes plus the 40-byte header: the header is complete but not one
             // row byte remains.
             b.resize(54);
             return b;
         }(), nullptr, image::kBitmapShortData, true},
        {"compression 4", WithHeader({.compression = 4}), nullptr, image::kBitmapBadCompression, true},
        {"compression 6 in a later header", WithHeader({.bitCount = 32, .compression = 6, .headerSize = 124}),
         nullptr, image::kBitmapBadCompression, true},
        {"core header rows end early", [] {
             Bytes b = Plain24(12);
             // Same short-data rule for the 12-byte core header as for the 40-byte one.
             b.pop_back();
             return b;
         }(), nullptr, image::kBitmapShortData, true},
        {"OS/2 header with compression 3 (Huffman 1D)",
         WithHeader({.bitCount = 1, .compression = 3, .headerSize = 64}), nullptr,
         image::kBitmapBadCompression, false},
        {"short OS/2 header with compression 3", WithHeader({.bitCount = 1, .compression = 3, .headerSize = 20}),
         nullptr, image::kBitmapBadCompression, false},
    };
    // Each case runs in its own scope so the Loaded object is destroyed before LiveCount is
    // compared again.
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const long live = GlobalMemoryBlock::LiveCount();
        {
            const Loaded loaded = LoadBytes(c.file, c.options);
            EXPECT_EQ(loaded.status, c.status);
            EXPECT_EQ(static_cast<bool>(loaded->m_hDib), c.keepsBlock);
            if (c.keepsBlock) {
                // A kept block stays locked exactly once while the object holds pointers into it.
                EXPECT_EQ(loaded->m_hDib.LockCount(), 1u);
                // The rows start where header and table end: the block size minus the image size.
                EXPECT_EQ(loaded->m_pInfo + (loaded->m_nDibSize - loaded->m_nImageSize), loaded->m_pBits);
            } else {
                EXPECT_EQ(loaded->m_pInfo, nullptr);
                EXPECT_EQ(loaded->m_pBits, nullptr);
            }
        }
        EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
    }
}

TEST(DibReader, MissingFileOrDirectoryCannotBeOpened)
{
    // Starting from an empty block, so a failed open must leave m_hDib empty.
    image::_TDIB dib{GlobalMemoryBlock()};
    EXPECT_EQ(dib.LoadFromFile("/nonexistent/quorbel/bild.bmp"), image::kBitmapCannotOpen);
    // A directory path gives the same status as a missing file.
    EXPECT_EQ(dib.LoadFromFile(std::filesystem::temp_directory_path().string()), image::kBitmapCannotOpen);
    EXPECT_FALSE(dib.m_hDib);
}

TEST(DibReader, ShortRowsAreKeptAndTheRestIsZero)
{
    Bytes file = Plain24();
    // Removing 6 of the 16 pixel bytes leaves 10 to be read.
    file.resize(file.size() - 6);
    const Loaded loaded = LoadBytes(file);
    ASSERT_EQ(loaded.status, image::kBitmapShortData);
    // The 10 bytes present are kept as read and the 6 missing ones read as zero in the block.
    const Bytes expected = {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(loaded.Bits(), expected);
}

// ------------------------------------------------------------------ options

struct OptionCase {
    const char* options;
    // Expected entry 0 and entry 1 of the two-colour table after the options apply.
    std::uint32_t colour0;
    std::uint32_t colour1;
    // Expected first pixel byte, 0xA5 unchanged or 0x5A after bit inversion.
    unsigned char firstByte;
};

TEST(DibReader, OptionsExchangeColoursOrInvertBits)
{
    // inv swaps the two table entries and invb inverts the pixel bits; tokens match regardless of
    // case and may be separated by spaces, commas or tabs; "inverse" changes nothing, and index=
    // on a plain file is ignored.
    const OptionCase cases[] = {
        {nullptr, kRed, kBlue, 0xA5},
        {"INV", kBlue, kRed, 0xA5},
        {"invb", kRed, kBlue, 0x5A},
        {"inverse", kRed, kBlue, 0xA5},
        {" Inv, InvB ", kBlue, kRed, 0x5A},
        {"index=4\tinv", kBlue, kRed, 0xA5},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.options != nullptr ? c.options : "(null)");
        const Loaded loaded = LoadBytes(OneBit(), c.options);
        ASSERT_EQ(loaded.status, 0);
        EXPECT_EQ(loaded.Colour(0), c.colour0);
        EXPECT_EQ(loaded.Colour(1), c.colour1);
        EXPECT_EQ(loaded.Bits()[0], c.firstByte);
    }
}

TEST(DibReader, OptionsAreReadUpToTheir103rdCharacter)
{
    // 100 spaces plus "inv" is exactly 103 characters, so the whole token is read.
    const std::string padding(100, ' ');
    EXPECT_EQ(LoadBytes(OneBit(), (padding + "inv").c_str()).Colour(0), kBlue);
    // With one more space, only "in" of the token falls within the 103 characters, so nothing is
    // swapped.
    EXPECT_EQ(LoadBytes(OneBit(), (padding + " inv").c_str()).Colour(0), kRed);
    // The token is cut after "inv", so it reads as "inv".
    EXPECT_EQ(LoadBytes(OneBit(), (padding + "invb").c_str()).Colour(0), kBlue);
    // invb cut to inv swaps the colours but leaves the pixel bits as stored.
    EXPECT_EQ(LoadBytes(OneBit(), (padding + "invb").c_str()).Bits()[0], 0xA5);

    const Bytes array = testimage::BitmapArray({Member(1), Member(2), Member(3)});
    // 96 commas plus "index=2" is 103 characters and selects the third member; with 97 only
    // "index=" survives and the first member is chosen.
    EXPECT_EQ(LoadBytes(array, (std::string(96, ',') + "index=2").c_str())->m_nWidth, 3);
    EXPECT_EQ(LoadBytes(array, (std::string(97, ',') + "index=2").c_str())->m_nWidth, 1);
}

TEST(DibReader, IndexPicksTheMemberOfABitmapArray)
{
    // Member widths 1, 2 and 3 identify which member was loaded.
    const Bytes array = testimage::BitmapArray({Member(1), Member(2), Member(3)});
    struct {
        const char* options;
        std::int32_t width;
    } cases[] = {{nullptr, 1}, {"index=", 1}, {"index=0", 1}, {"INDEX=1", 2}, {"index=2", 3}, {"index=2x", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options != nullptr ? c.options : "(null)");
        const Loaded loaded = LoadBytes(array, c.options);
        ASSERT_EQ(loaded.status, 0);
        EXPECT_EQ(loaded->m_nWidth, c.width);
        // The rows are those of the chosen member, not of the first one.
        EXPECT_EQ(loaded.Bits(), Repeat((3 * static_cast<std::size_t>(c.width) + 3) / 4 * 4, 0x33));
    }
    const Loaded plain = LoadBytes(Member(5), "index=2");
    EXPECT_EQ(plain.status, 0) << "a plain file ignores the index";
    EXPECT_EQ(plain->m_nWidth, 5);
    // m_nFileStart is where the loaded member's "BM" begins: 0 for a plain file.
    EXPECT_EQ(plain->m_nFileStart, 0);
    // The third member starts after two array entries with their member files plus its own 14-byte
    // entry.
    EXPECT_EQ(LoadBytes(array, "index=2")->m_nFileStart,
              static_cast<std::int32_t>(14 + Member(1).size() + 14 + Member(2).size() + 14));
}

TEST(DibReader, ArrayWhoseChainRunsInACircleEndsQuickly)
{
    Bytes array = testimage::BitmapArray({Member(1), Member(2), Member(3)});
    const std::size_t third = 14 + Member(1).size() + 14 + Member(2).size();
    const std::size_t second = 14 + Member(1).size();
    // Only two link bytes are set, making the third entry point back to the second.
    array[third + 6] = static_cast<unsigned char>(second);  // the third entry links back to the second
    array[third + 7] = 0;
    // Members 0, 1, 2, 1, 2, ...: an odd index is the second, an even one the third.
    EXPECT_EQ(LoadBytes(array, "index=2147483647")->m_nWidth, 2);
    EXPECT_EQ(LoadBytes(array, "index=99999999999")->m_nWidth, 2);
    // Even indices past 0 land on the third member.
    EXPECT_EQ(LoadBytes(array, "index=2000000000")->m_nWidth, 3);
    EXPECT_EQ(LoadBytes(array, "index=4")->m_nWidth, 3);

    Bytes selfLink = testimage::BitmapArray({Member(4), Member(5)});
    const std::size_t last = 14 + Member(4).size();
    // A self link keeps every index from 1 up on the last member, width 5.
    selfLink[last + 6] = static_cast<unsigned char>(last);  // the last entry links to itself
    EXPECT_EQ(LoadBytes(selfLink, "index=1000000000")->m_nWidth, 5);
}

// ------------------------------------------------------------------ layouts

TEST(DibReader, CoreHeaderTableIsWidenedToFourBytes)
{
    std::vector<std::uint32_t> colours;
    // 256 distinct entries, so each index checks its own colour.
    for (std::uint32_t i = 0; i < 256; ++i)
        colours.push_back(i << 16 | (255 - i) << 8 | (i * 7 & 0xFF));
    // Entries of three bytes for the 12-byte core header; 3 columns at 8 bits make 3 bytes plus
    // one of padding per row, 8 bytes for two rows.
    const Bytes file = BmpFile({.width = 3, .height = 2, .bitCount = 8, .headerSize = 12},
                               ColorTableBytes(colours, 3), {0, 1, 255, 0, 7, 8, 9, 0});
    const Loaded loaded = LoadBytes(file);
    ASSERT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded->m_nHeaderKind, 1);
    EXPECT_FALSE(loaded->m_bInfoHeader);
    EXPECT_EQ(loaded->m_nColors, 256);
    // The block holds a 40-byte header and 256 four-byte entries however the file stored them.
    EXPECT_EQ(loaded->m_pBits - loaded->m_pInfo, 40 + 1024);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(loaded.Colour(i), colours[i]) << i;
        // The added fourth byte of every entry is zero.
        ASSERT_EQ(loaded->m_pColors[4 * i + 3], 0) << i;
    }
    EXPECT_EQ(loaded.Bits(), (Bytes{0, 1, 255, 0, 7, 8, 9, 0}));
    // The core header is rewritten as a 40-byte header carrying the full colour count.
    const platform::DibInfoHeader h = loaded.Header();
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biClrUsed, 256u);
    EXPECT_EQ(h.biXPelsPerMeter, 2953u);
}

TEST(DibReader, ColoursUsedGiveAShortTableRightAfterTheHeader)
{
    std::vector<std::uint32_t> colours;
    // Entry i is grey i * 0x111111, so entry 15 is 0xFFFFFF and entry 3 is 0x333333.
    for (std::uint32_t i = 0; i < 16; ++i)
        colours.push_back(i * 0x111111);
    const Bytes file = BmpFile({.width = 4, .height = 1, .bitCount = 8, .clrUsed = 16,
                                .xPelsPerMeter = 3780, .yPelsPerMeter = 1000},
                               ColorTableBytes(colours), {15, 0, 3, 9});
    const Loaded loaded = LoadBytes(file);
    ASSERT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded->m_nColors, 16);
    EXPECT_EQ(loaded->m_nColorsUsed, 16);
    // A count of 16 at 8 bits gives a 64-byte table, not 256 entries.
    EXPECT_EQ(loaded->m_pBits - loaded->m_pInfo, 40 + 64);
    EXPECT_EQ(loaded.Colour(15), 0xFFFFFFu);
    EXPECT_EQ(loaded.Colour(3), 0x333333u);
    EXPECT_EQ(loaded.Bits(), (Bytes{15, 0, 3, 9}));
    const platform::DibInfoHeader h = loaded.Header();
    EXPECT_EQ(h.biClrUsed, 16u);
    EXPECT_EQ(h.biXPelsPerMeter, 3780u);
    EXPECT_EQ(h.biYPelsPerMeter, 1000u);
    // Header, 16 entries, and one 4-byte row (4 pixels at 8 bits).
    EXPECT_EQ(loaded->m_nDibSize, 40u + 64 + 4);
}

// A file's colour count counts only as far as the depth can index (1, 4, 8
// bits) or, at 16 bits and more, as far as a table fits before the rows.
TEST(DibReader, ColourCountsAreTrustedOnlyAsFarAsTheyCanBeUsed)
{
    struct {
        std::uint16_t bitCount;
        std::uint32_t clrUsed;
        // For 16 bits and more, a count only counts if this many entries actually fit before the
        // rows.
        std::size_t tableEntriesInFile;  // between the header and the rows
        // Expected count after the loader's limits.
        std::int32_t colors;
        const char* options;
    } cases[] = {
        {1, 2, 2, 2, nullptr},
        {1, 3, 3, 2, nullptr},
        {1, 0x20000000, 2, 2, "inv"},
        {4, 16, 16, 16, nullptr},
        {4, 17, 16, 16, nullptr},
        {4, 0xFFFFFFFF, 16, 16, nullptr},
        {8, 5, 5, 5, nullptr},
        {8, 256, 256, 256, nullptr},
        {8, 257, 256, 256, nullptr},
        {8, 0x1FFFFFFF, 256, 256, nullptr},
        {8, 0x20000000, 256, 256, nullptr},
        {8, 0x3FFFFF00, 256, 256, nullptr},
        {8, 0x3FFFFFF6, 256, 256, nullptr},
        {8, 0x40000000, 256, 256, nullptr},
        {8, 0x80000000, 256, 256, nullptr},
        {24, 16, 16, 16, nullptr},
        {24, 17, 16, 0, nullptr},
        {24, 0x20000000, 0, 0, nullptr},
        {24, 0x3FFFFFF6, 0, 0, nullptr},
        {16, 0x1FFFFFFF, 0, 0, nullptr},
        {32, 0xFFFFFFFF, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bitCount) + " bits, " + std::to_string(c.clrUsed) + " colours");
        std::vector<std::uint32_t> colours;
        for (std::size_t i = 0; i < c.tableEntriesInFile; ++i)
            colours.push_back(static_cast<std::uint32_t>(0x10203 * (i + 1)) & 0xFFFFFF);
        const Bytes file = BmpFile({.width = 1, .height = 1, .bitCount = c.bitCount, .clrUsed = c.clrUsed},
                                   ColorTableBytes(colours), {0x80, 0, 0, 0});
        const Loaded loaded = LoadBytes(file, c.options);
        ASSERT_EQ(loaded.status, 0);
        EXPECT_EQ(loaded->m_nColors, c.colors);
        EXPECT_EQ(loaded->m_nColorTableSize, 4 * c.colors);
        EXPECT_EQ(loaded.Header().biClrUsed, static_cast<std::uint32_t>(c.colors));
        // The rows follow only the accepted entries; any the file held beyond them are not copied.
        EXPECT_EQ(loaded->m_pBits, loaded->m_pInfo + 40 + 4 * c.colors);
        EXPECT_EQ(loaded.Bits(), (Bytes{0x80, 0, 0, 0}));
        if (c.bitCount <= 8) {
            std::vector<std::uint32_t> expected(colours.begin(), colours.begin() + c.colors);
            // Only the inv case passes options, and it swaps the first two expected entries.
            if (c.options != nullptr)
                std::swap(expected[0], expected[1]);
            for (int i = 0; i < c.colors; ++i)
                EXPECT_EQ(loaded.Colour(i), expected[static_cast<std::size_t>(i)]) << "entry " << i;
        }
    }
}

TEST(DibReader, ABlockBeyondTheLimitIsRefusedBeforeItIsAllocated)
{
    // With no colour count at 8 bits the block gets 256 entries: 40 + 1024 + 8 = 1072 bytes.
    const Bytes file = BmpFile({.width = 3, .height = 2, .bitCount = 8}, ColorTableBytes({kRed}),
                               Bytes(8, 0));  // a block of 40 + 1024 + 8 bytes
    struct {
        std::uint64_t limit;
        int status;
    } cases[] = {{1072, 0}, {1071, image::kBitmapNoMemory}, {0, 0}, {image::kDefaultBlockLimit, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const long live = GlobalMemoryBlock::LiveCount();
        image::_TDIB dib{GlobalMemoryBlock()};
        dib.SetBlockLimit(c.limit);
        platform::MemoryFileStream stream(file);
        EXPECT_EQ(dib.LoadFromStream(stream, nullptr), c.status);
        EXPECT_EQ(static_cast<bool>(dib.m_hDib), c.status == 0);
        EXPECT_EQ(dib.BlockLimit(), c.limit) << "kept through the load";
        // A successful load leaves one more live block; a refused one allocates none.
        EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live + (c.status == 0 ? 1 : 0));
    }
    image::_TDIB dib{GlobalMemoryBlock()};
    // 256 << 20 bytes is the limit before SetBlockLimit is called.
    EXPECT_EQ(dib.BlockLimit(), std::uint64_t{256} << 20) << "256 MiB unless set";
    // 16384 * 16384 rows at 8 bits alone are 256 MiB, so header and table push the block past the
    // default; the file has no pixel data, so refusal must come before any rows are read.
    const Bytes huge = BmpFile({.width = 16384, .height = 16384, .bitCount = 8}, {}, {});
    platform::MemoryFileStream stream(huge);
    EXPECT_EQ(dib.LoadFromStream(stream, nullptr), image::kBitmapNoMemory);
    EXPECT_FALSE(dib.m_hDib);
}

TEST(DibReader, NoFileButARegularOneIsOpened)
{
    TempDirectory dir;
    const std::string pipe = (dir.Path() / "bild.bmp").string();
    // A named pipe with owner read and write, to be refused without blocking on open.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    image::_TDIB dib{GlobalMemoryBlock()};
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        // Neither a pipe nor the zero device is a regular file, so both are refused.
        EXPECT_EQ(dib.LoadFromFile(path), image::kBitmapCannotOpen);
        EXPECT_FALSE(dib.m_hDib);
    }
}

TEST(DibReader, BitFieldMasksFollowTheHeaderInTheBlock)
{
    Bytes masks;
    Append32(masks, 0xF800);
    Append32(masks, 0x07E0);
    // 5-6-5 masks: red 0xF800, green 0x07E0, blue 0x001F.
    Append32(masks, 0x001F);
    const Bytes file = BmpFile({.width = 2, .height = 1, .bitCount = 16, .compression = 3}, masks,
                               {0x00, 0xF8, 0x1F, 0x00});
    const Loaded loaded = LoadBytes(file);
    ASSERT_EQ(loaded.status, 0);
    EXPECT_TRUE(loaded->m_bHasMasks);
    EXPECT_EQ(loaded->m_pMasks, loaded->m_pInfo + 40);
    // With masks and no table, there is no colour pointer.
    EXPECT_EQ(loaded->m_pColors, nullptr);
    // Rows follow 40 header bytes and 12 mask bytes.
    EXPECT_EQ(loaded->m_pBits, loaded->m_pInfo + 52);
    EXPECT_EQ(Bytes(loaded->m_pMasks, loaded->m_pMasks + 12), masks);
    EXPECT_EQ(loaded.Header().biCompression, 3u);
    EXPECT_EQ(loaded.Bits(), (Bytes{0x00, 0xF8, 0x1F, 0x00}));
}

TEST(DibReader, LaterHeadersGiveAnOrdinaryBlockWithTheirMasks)
{
    for (std::uint32_t headerSize : {108u, 124u}) {
        SCOPED_TRACE(headerSize);
        Bytes file = BmpFile({.width = 1, .height = 2, .bitCount = 32, .compression = 3,
                              .headerSize = headerSize},
                             {}, {1, 2, 3, 4, 5, 6, 7, 8});
        // Red, green, blue and alpha masks sit at header bytes 40 to 55.
        const std::uint32_t masks[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
        for (int i = 0; i < 4; ++i) {
            for (int b = 0; b < 4; ++b)
                file[14 + 40 + 4 * i + b] = static_cast<unsigned char>(masks[i] >> (8 * b));
        }
        const Loaded loaded = LoadBytes(file);
        ASSERT_EQ(loaded.status, 0);
        EXPECT_EQ(loaded->m_nHeaderSize, headerSize);
        EXPECT_TRUE(loaded->m_bInfoHeader);
        const platform::DibInfoHeader h = loaded.Header();
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biCompression, 3u);
        // The block takes only the three colour masks after a 40-byte header; the alpha mask and
        // the rest of the larger header are not kept.
        EXPECT_EQ(loaded->m_nDibSize, 40u + 12 + 8);
        EXPECT_EQ(platform::ReadLittleEndian32(loaded->m_pMasks), 0xFFu);
        EXPECT_EQ(platform::ReadLittleEndian32(loaded->m_pMasks + 4), 0xFF00u);
        EXPECT_EQ(platform::ReadLittleEndian32(loaded->m_pMasks + 8), 0xFF0000u);
        EXPECT_EQ(loaded.Bits(), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    }
    // Palette pictures with a later header: the table follows the whole header.
    const Bytes indexed = BmpFile({.width = 2, .height = 1, .bitCount = 8, .clrUsed = 2, .headerSize = 124},
                                  ColorTableBytes({kGreen, kWhite}), {1, 0, 0, 0});
    const Loaded loaded = LoadBytes(indexed);
    ASSERT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.Colour(0), kGreen);
    EXPECT_EQ(loaded.Colour(1), kWhite);
}

TEST(DibReader, Os2InformationHeadersHaveFourByteEntriesAfterTheHeader)
{
    struct {
        std::uint32_t headerSize;
        std::int32_t colors;
    } cases[] = {{16, 16}, {20, 16}, {36, 3}, {42, 3}, {46, 3}, {64, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headerSize);
        const Bytes file = BmpFile({.width = 2, .height = 1, .bitCount = 4, .clrUsed = 3,
                                    .headerSize = c.headerSize},
                                   ColorTableBytes({kRed, kGreen, kBlue}), {0x12, 0, 0, 0});
        const Loaded loaded = LoadBytes(file);
        ASSERT_EQ(loaded.status, 0);
        EXPECT_EQ(loaded->m_nColors, c.colors) << "the count is read only from headers above 32 bytes";
        EXPECT_EQ(loaded->m_nHeaderKind, 0);
        EXPECT_FALSE(loaded->m_bInfoHeader);
        EXPECT_EQ(loaded.Colour(0), kRed);
        EXPECT_EQ(loaded.Colour(1), kGreen);
        EXPECT_EQ(loaded.Colour(2), kBlue);
        EXPECT_EQ(loaded.Bits(), (Bytes{0x12, 0, 0, 0}));
    }
}

TEST(DibReader, TopDownRowsKeepTheirOrderAndNegativeHeight)
{
    // Three 1-pixel rows, each 3 bytes plus one of padding, stored top row first.
    const Bytes rows = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0};
    const Loaded loaded = LoadBytes(BmpFile({.width = 1, .height = -3, .bitCount = 24}, {}, rows));
    ASSERT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded->m_nHeight, -3);
    EXPECT_EQ(loaded->m_nImageSize, 12u);
    EXPECT_EQ(loaded.Header().biHeight, -3);
    // Top-down rows are copied in file order, not flipped.
    EXPECT_EQ(loaded.Bits(), rows);
}

TEST(DibReader, PixelDataIsTakenFromTheGivenOffset)
{
    // A gap between the table and the rows, as some writers leave.
    Bytes file = BmpFile({.width = 1, .height = 1, .bitCount = 8, .clrUsed = 1},
                         ColorTableBytes({kBlue}), {9, 9, 9, 9, 0, 0, 0, 0});
    // File byte 10 is the low byte of the pixel-data offset; raising it by 4 skips the 9s, so only
    // the zeros must be loaded.
    file[10] += 4;
    const Loaded loaded = LoadBytes(file);
    ASSERT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.Bits(), (Bytes{0, 0, 0, 0}));
}

TEST(DibReader, LoadingAgainReplacesTheBlock)
{
    image::_TDIB dib{GlobalMemoryBlock()};
    const long live = GlobalMemoryBlock::LiveCount();
    platform::MemoryFileStream first(OneBit());
    // The first load allocates the one block this object holds.
    ASSERT_EQ(dib.LoadFromStream(first, nullptr), 0);
    platform::MemoryFileStream second(Plain24());
    ASSERT_EQ(dib.LoadFromStream(second, "inv"), 0);
    // The second load frees the first block, so only one is alive.
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live + 1);
    EXPECT_EQ(dib.m_nBitCount, 24);
    // A 24-bit file has no table, even after the previous 1-bit load.
    EXPECT_EQ(dib.m_nColors, 0);
    platform::MemoryFileStream bad(Bytes{'B', 'M'});
    EXPECT_EQ(dib.LoadFromStream(bad, nullptr), image::kBitmapNotBitmap);
    // A failed load also releases the block and clears the fields, as the zero width shows.
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
    EXPECT_EQ(dib.m_nWidth, 0);
}

TEST(DibReader, LoadFromFileClosesTheFileAndZeroFillsTheBlock)
{
    const std::string path = (std::filesystem::temp_directory_path() / "quorbel-dibreader.bmp").string();
    Bytes file = Plain24();
    // 4 of the 16 pixel bytes removed, the last 4 of the second row.
    file.resize(file.size() - 4);
    testimage::WriteFileBytes(path, file);
    // The number of descriptors the process has open, counted under /proc/self/fd.
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const auto before = openFiles();
    image::_TDIB dib{GlobalMemoryBlock()};
    EXPECT_EQ(dib.LoadFromFile(path), image::kBitmapShortData);
    // The same count after the short-data failure shows the file was closed on that path too.
    EXPECT_EQ(openFiles(), before);
    // The missing 4 bytes of the kept block read as zero.
    EXPECT_EQ(Bytes(dib.m_pBits + 12, dib.m_pBits + 16), (Bytes{0, 0, 0, 0}));
    testimage::WriteFileBytes(path, OneBit());
    // Loading a different file at the same path into the same object succeeds and shows the new
    // width.
    EXPECT_EQ(dib.LoadFromFile(path), 0);
    EXPECT_EQ(dib.m_nWidth, 10);
    std::filesystem::remove(path);
}

}  // namespace
