/*
 * Checks image::_TDIB, which adopts a packed DIB held in a GlobalMemoryBlock. Tests cover how it
 * reads the header into its size, colour and pointer fields, which blocks it refuses and frees at
 * once, and how destruction, ReleaseBlock and Reset give the block up. They also check the
 * arithmetic of ComputeSizes, RowStride, ColorCount and FillInfoHeader. Blocks come from
 * testimage::MakeDibBlock, with fields width, height, bit count, compression, colours used and an
 * optional header size. GlobalMemoryBlock::LiveCount is compared before and after to show exactly
 * when a block is freed.
 */
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dibblock.h"
#include "image/dib.h"
#include "platform/dibformat.h"
#include "platform/globalmemoryblock.h"

namespace {

using image::_TDIB;
using platform::GlobalMemoryBlock;
using testimage::DibFields;
using testimage::MakeDibBlock;

// Expected results: colour count, distance from header to pixels, whether the table and mask
// pointers are set, row stride, image size and total size.
struct LayoutCase {
    const char* name;
    DibFields fields;
    std::uint64_t extraBytes;   // the platform may hand out more than asked for
    std::int32_t colors;
    std::ptrdiff_t bitsOffset;
    bool hasTable;
    bool hasMasks;
    std::uint32_t stride;
    std::uint32_t imageSize;
    std::uint32_t dibSize;
};

TEST(Dib, AdoptedBlockIsDescribedAndPointedInto)
{
    // For example, 4 bits at 9 wide needs 36 bits, which is 5 bytes padded to 8; two rows give 16,
    // and five colours add 20 bytes of table, so pixels sit at 60 and the total is 76. Masks take
    // 12 bytes after the 40-byte header, which moves the table to 52 and the pixels to 64.
    const LayoutCase cases[] = {
        {"24-bit, no table", {1, 1, 24, 0, 0}, 0, 0, 40, false, false, 4, 4, 44},
        {"8-bit, 256 used", {3, 2, 8, 0, 256}, 0, 256, 1064, true, false, 4, 8, 1072},
        {"8-bit, default table", {3, 2, 8, 0, 0}, 0, 256, 1064, true, false, 4, 8, 1072},
        {"4-bit, 5 used", {9, 2, 4, 0, 5}, 0, 5, 60, true, false, 8, 16, 76},
        {"1-bit, 33 wide", {33, 1, 1, 0, 0}, 0, 2, 48, true, false, 8, 8, 56},
        {"16-bit with masks", {2, 2, 16, 3, 0}, 0, 0, 52, false, true, 4, 8, 60},
        {"masks then a table", {2, 1, 16, 3, 3}, 0, 3, 64, true, true, 4, 4, 68},
        {"32-bit with masks", {1, 2, 32, 3, 0}, 0, 0, 52, false, true, 4, 8, 60},
        {"top-down rows", {2, -3, 24, 0, 0}, 0, 0, 40, false, false, 8, 24, 64},
        {"larger block than needed", {5, 1, 24, 0, 0}, 100, 0, 40, false, false, 16, 16, 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long live = GlobalMemoryBlock::LiveCount();
        {
            // With a larger block, m_nDibSize still follows the fields: a 16-byte row of 5 pixels
            // plus 40, not the block's length.
            const _TDIB dib(MakeDibBlock(c.fields, testimage::DibBlockSize(c.fields) + c.extraBytes));
            ASSERT_TRUE(dib.m_hDib);
            EXPECT_EQ(dib.m_hDib.LockCount(), 1u) << "locked once by the object";
            EXPECT_EQ(dib.m_nWidth, c.fields.width);
            EXPECT_EQ(dib.m_nHeight, c.fields.height);
            EXPECT_EQ(dib.m_nBitCount, c.fields.bitCount);
            EXPECT_EQ(dib.m_nColors, c.colors);
            EXPECT_EQ(dib.m_nColorTableSize, 4 * c.colors);
            EXPECT_EQ(dib.RowStride(), c.stride);
            EXPECT_EQ(dib.m_nImageSize, c.imageSize);
            EXPECT_EQ(dib.m_nDibSize, c.dibSize);
            EXPECT_EQ(dib.m_bHasMasks, c.hasMasks);
            ASSERT_NE(dib.m_pInfo, nullptr);
            EXPECT_EQ(dib.m_pBits - dib.m_pInfo, c.bitsOffset);
            // The masks sit directly after the header, and the table follows the masks or, when
            // there are none, the header.
            EXPECT_EQ(dib.m_pMasks, c.hasMasks ? dib.m_pInfo + 40 : nullptr);
            EXPECT_EQ(dib.m_pColors, c.hasTable ? dib.m_pInfo + (c.hasMasks ? 52 : 40) : nullptr);
            EXPECT_EQ(dib.m_nXPelsPerMeter, 0u) << "the block's resolution is not taken over";
            EXPECT_EQ(dib.m_nHeaderSize, 40u);
            EXPECT_EQ(dib.m_nFileStart, 0);
            EXPECT_EQ(dib.m_nHeaderKind, 0);
            EXPECT_FALSE(dib.m_bInfoHeader);
            // While the object lives, exactly one more block is live.
            EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live + 1);
        }
        EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live) << "destruction frees the block";
    }
}

void ExpectEmpty(const _TDIB& dib)
{
    EXPECT_FALSE(dib.m_hDib);
    EXPECT_EQ(dib.m_pInfo, nullptr);
    EXPECT_EQ(dib.m_pBits, nullptr);
    EXPECT_EQ(dib.m_pColors, nullptr);
    EXPECT_EQ(dib.m_pMasks, nullptr);
    EXPECT_EQ(dib.m_nWidth, 0);
    EXPECT_EQ(dib.m_nHeight, 0);
    EXPECT_EQ(dib.m_nDibSize, 0u);
    EXPECT_EQ(dib.m_nHeaderSize, 40u);
}

struct RefusedCase {
    const char* name;
    DibFields fields;
    std::uint64_t blockSize;   // 0: exactly what the fields describe
};

TEST(Dib, RefusedBlockIsFreedAtOnceAndLeavesTheObjectEmpty)
{
    // At 3 wide and 24 bits, rows are 12 bytes, so three rows need 40 + 36; the 8-bit default
    // table needs 1024. Colour counts: 0x40000000 entries of 4 bytes is 2^32, wrapping 32 bits to
    // 0; 0x20000000 gives 2^31, one past a signed 32-bit field; 0x3FFFFFF6 gives 40 bytes under
    // 2^32, so the header reaches 2^32. INT32_MIN has no positive counterpart.
    const RefusedCase cases[] = {
        {"12-byte header", {2, 2, 24, 0, 0, 12}, 0},
        {"108-byte header", {2, 2, 24, 0, 0, 108}, 0},
        {"header size 0", {2, 2, 24, 0, 0, 0}, 0},
        {"block shorter than a header", {2, 2, 24, 0, 0}, 39},
        {"block one byte short of its rows", {3, 3, 24, 0, 0}, 40 + 12 * 3 - 1},
        {"block one byte short of its table", {3, 1, 8, 0, 0}, 40 + 1023},
        {"negative width", {-4, 2, 24, 0, 0}, 64},
        {"colour count beyond 31 bits", {1, 1, 8, 0, 0x80000000u}, 64},
        {"colour table of 4 GB", {1, 1, 8, 0, 0x40000000u}, 64},
        {"colour table of 2 GB, beyond its signed field", {1, 1, 24, 0, 0x20000000u}, 64},
        {"colour table of 4 GB less 40 bytes", {1, 1, 24, 0, 0x3FFFFFF6u}, 64},
        {"row beyond 32 bits", {0x7FFFFFFF, 1, 32, 0, 0}, 64},
        {"rows beyond 32 bits", {65500, 65500, 24, 0, 0}, 64},
        {"most negative height", {32, INT32_MIN, 1, 0, 0}, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long live = GlobalMemoryBlock::LiveCount();
        auto block = MakeDibBlock(c.fields, c.blockSize);
        ASSERT_TRUE(block);
        // The object takes over the block; on refusal the block is freed before construction ends,
        // so the live count is unchanged.
        const _TDIB dib(std::move(block));
        ExpectEmpty(dib);
        EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
    }
}

TEST(Dib, NullHandleGivesAnEmptyObject)
{
    const _TDIB dib{GlobalMemoryBlock()};
    ExpectEmpty(dib);
}

TEST(Dib, DeletingAndReleasingFreeTheBlockExactlyOnce)
{
    const long live = GlobalMemoryBlock::LiveCount();
    auto dib = std::make_unique<_TDIB>(MakeDibBlock({3, 2, 8, 0, 0}));
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live + 1);
    dib.reset();  // through the virtual destructor, as the panel deletes its picture
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);

    _TDIB held(MakeDibBlock({3, 2, 8, 0, 0}));
    // Frees the block and clears the pointers. The second call holds nothing and so frees nothing
    // more.
    held.ReleaseBlock();
    EXPECT_FALSE(held.m_hDib);
    EXPECT_EQ(held.m_pInfo, nullptr);
    EXPECT_EQ(held.m_pBits, nullptr);
    EXPECT_EQ(held.m_pColors, nullptr);
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
    held.ReleaseBlock();
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
}

TEST(Dib, ResetEmptiesTheDescription)
{
    _TDIB dib(MakeDibBlock({4, 4, 16, 3, 2}));
    // These fields are moved away from their defaults so Reset can be seen restoring them: header
    // size back to 40, resolution to 0.
    dib.m_nXPelsPerMeter = 100;
    dib.m_nHeaderSize = 12;
    dib.Reset();
    ExpectEmpty(dib);
    EXPECT_EQ(dib.m_nColors, 0);
    EXPECT_EQ(dib.m_nBitCount, 0);
    EXPECT_EQ(dib.m_nImageSize, 0u);
    EXPECT_EQ(dib.m_nColorTableSize, 0);
    EXPECT_EQ(dib.m_nXPelsPerMeter, 0u);
    EXPECT_FALSE(dib.m_bHasMasks);
}

struct SizeCase {
    std::int32_t bitCount, width, height, colors;
    bool masks;
    bool fits;
    std::uint32_t imageSize, tableSize, dibSize;
};

TEST(Dib, ComputeSizesNeverWraps)
{
    // On failure all three sizes are 0. At 8 bits and 4 wide the row is 4 bytes, so the total is
    // 40 + 4h; h = 1073741813 gives 4294967292, and one more row reaches 2^32. 0x1FFFFFFF entries
    // take 0x7FFFFFFC bytes, so the total is 40 + 4 + that = 0x80000028. A negative height counts
    // by its size: 16-byte rows times 2 give 32.
    const SizeCase cases[] = {
        {24, 1, 1, 0, false, true, 4, 0, 44},
        {8, 3, 2, 256, false, true, 8, 1024, 1072},
        {24, 5, 1, 0, false, true, 16, 0, 56},
        {16, 2, 2, 0, true, true, 8, 0, 60},
        {24, 5, -2, 0, false, true, 32, 0, 72},
        {24, 0, 7, 0, false, true, 0, 0, 40},
        // 40 + 4 * height bytes: the last height that fits 32 bits, and the first that does not.
        {8, 4, 1073741813, 0, false, true, 4294967252u, 0, 4294967292u},
        {8, 4, 1073741814, 0, false, false, 0, 0, 0},
        {24, 65500, 65500, 0, false, false, 0, 0, 0},
        {32, 0x7FFFFFFF, 1, 0, false, false, 0, 0, 0},
        {1, 32, INT32_MIN, 0, false, false, 0, 0, 0},
        {8, 1, 1, 0x3FFFFFFF, false, false, 0, 0, 0},
        // The largest table its signed 32-bit field holds, and one entry more.
        {8, 1, 1, 0x1FFFFFFF, false, true, 4, 0x7FFFFFFC, 0x80000028u},
        {24, 1, 1, 0x20000000, false, false, 0, 0, 0},
        {24, 1, 1, 0x3FFFFFF6, true, false, 0, 0, 0},
        {24, -1, 1, 0, false, false, 0, 0, 0},
        {8, 1, 1, -1, false, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bitCount) + " bits, " + std::to_string(c.width) + " x " +
                     std::to_string(c.height) + ", " + std::to_string(c.colors) + " colours");
        // An empty object with fields set by hand tests the arithmetic without any block behind
        // it.
        _TDIB dib{GlobalMemoryBlock()};
        dib.m_nBitCount = c.bitCount;
        dib.m_nWidth = c.width;
        dib.m_nHeight = c.height;
        dib.m_nColors = c.colors;
        dib.m_bHasMasks = c.masks;
        EXPECT_EQ(dib.ComputeSizes(), c.fits);
        EXPECT_EQ(dib.m_nImageSize, c.imageSize);
        EXPECT_EQ(dib.m_nColorTableSize, static_cast<std::int32_t>(c.tableSize));
        EXPECT_EQ(dib.m_nDibSize, c.dibSize);
    }
}

TEST(Dib, RowStrideAndColorCount)
{
    // Rows round up to 4 bytes: 16 bits by 3 is 6 bytes, so 8; 1 bit by 33 is 5 bytes, so 8. Zero,
    // negative and 32-bit-overflowing widths give 0.
    struct { std::int32_t bitCount, width; std::uint32_t stride; } strides[] = {
        {24, 1, 4}, {8, 3, 4}, {1, 33, 8}, {1, 32, 4}, {4, 9, 8}, {16, 3, 8}, {32, 3, 12},
        {24, 0, 0}, {24, -1, 0}, {32, 0x7FFFFFFF, 0},
    };
    for (const auto& s : strides) {
        SCOPED_TRACE(std::to_string(s.bitCount) + " bits x " + std::to_string(s.width));
        _TDIB dib{GlobalMemoryBlock()};
        dib.m_nBitCount = s.bitCount;
        dib.m_nWidth = s.width;
        EXPECT_EQ(dib.RowStride(), s.stride);
    }
    // Only 1, 4 and 8 bits imply a table of 2^bits entries; every other depth here, 2 included,
    // gives 0.
    struct { int bitCount, colors; } counts[] = {
        {1, 2}, {4, 16}, {8, 256}, {0, 0}, {2, 0}, {16, 0}, {24, 0}, {32, 0},
    };
    for (const auto& c : counts)
        EXPECT_EQ(_TDIB::ColorCount(c.bitCount), c.colors) << c.bitCount;
}

TEST(Dib, FillInfoHeaderDescribesTheObject)
{
    _TDIB dib(MakeDibBlock({9, -2, 16, 3, 5}));
    ASSERT_TRUE(dib.m_hDib);
    unsigned char header[40];
    // Filling with 0xAB first shows that all 40 bytes are written.
    std::fill(std::begin(header), std::end(header), 0xAB);
    EXPECT_EQ(dib.FillInfoHeader(header), header);
    const platform::DibInfoHeader h = platform::ReadDibInfoHeader(header);
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 9);
    EXPECT_EQ(h.biHeight, -2);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 16);
    EXPECT_EQ(h.biCompression, 3u);
    // 9 pixels at 16 bits is 18 bytes, padded to 20, times two rows.
    EXPECT_EQ(h.biSizeImage, 40u);
    EXPECT_EQ(h.biXPelsPerMeter, 2953u) << "no resolution known";
    EXPECT_EQ(h.biYPelsPerMeter, 2953u);
    EXPECT_EQ(h.biClrUsed, 5u);
    EXPECT_EQ(h.biClrImportant, 0u);

    dib.m_nXPelsPerMeter = 3780;
    dib.m_nYPelsPerMeter = 1000;
    // Clearing m_bHasMasks turns the compression at offset 16 to 0, while the stored resolutions
    // pass through unchanged at offsets 24 and 28.
    dib.m_bHasMasks = false;
    dib.FillInfoHeader(header);
    EXPECT_EQ(platform::ReadLittleEndian32(header + 24), 3780u);
    EXPECT_EQ(platform::ReadLittleEndian32(header + 28), 1000u);
    EXPECT_EQ(platform::ReadLittleEndian32(header + 16), 0u);
}

}  // namespace
