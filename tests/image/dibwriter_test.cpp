/*
 * Checks the writer's WriteDib, which saves a packed DIB held in a memory block as a bitmap file:
 * a 14-byte file header followed by the block's bytes unchanged. The first case table traces how
 * the header's bits offset counts the info header, any bit masks and the colour table. The second
 * drives failures through an empty or too-small block, a full device and a stream that runs out of
 * room, checking each status and that lock counts end where they began. The third loads written
 * files back and compares their pixels.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "bitmapfixture.h"
#include "dibblock.h"
#include "dibpicture.h"
#include "image/bitmapstatus.h"
#include "image/dib.h"
#include "platform/dibformat.h"
#include "platform/filewriteerror.h"
#include "platform/globalmemoryblock.h"
#include "platform/memoryfilestream.h"
#include "platform/posixfilestream.h"

namespace {

using image::_TDIB;
using platform::GlobalMemoryBlock;
using platform::ReadLittleEndian32;
using testimage::Bytes;
using testimage::DibFields;
using testimage::PixelEncoding;

// Copies the whole block through a lock and unlocks again, so the block's lock count ends where it
// started and later lock checks still hold.
Bytes BlockBytes(GlobalMemoryBlock& block)
{
    const unsigned char* at = block.Lock();
    Bytes bytes(at, at + block.Size());
    block.Unlock();
    return bytes;
}

// A stream that accepts `room` bytes and then fails like a full disk.
class FillingStream : public platform::FileStream {
public:
    explicit FillingStream(std::size_t room) : m_room(room) {}
    // Seeking always fails and reading gives nothing, so the writer can only succeed by writing
    // forward.
    std::int64_t Seek(std::int64_t, platform::SeekOrigin) override { return -1; }
    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void*, std::size_t count) override
    {
        // A write that does not fit whole throws before anything is counted, so `written` never
        // includes a partial write.
        if (count > m_room)
            throw platform::FileWriteError(28);
        m_room -= count;
        written += count;
    }
    // The position is the count written so far, since no seek ever succeeds.
    std::int64_t GetPosition() const override { return static_cast<std::int64_t>(written); }
    std::size_t written = 0;

private:
    std::size_t m_room;
};

struct HeaderCase {
    const char* name;
    DibFields fields;
    // Expected offset of the pixel bits from the start of the file.
    std::uint32_t bitsOffset;
};

TEST(DibWriter, FileHeaderPointsPastHeaderMasksAndTable)
{
    // Offsets are 14 for the file header plus 40 for the info header plus extras: 8 bits gives 256
    // entries of 4 bytes, 54 + 1024 = 1078, even with no colour count given; 4 bits with 5 colours
    // gives 54 + 20 = 74; 24 bits has no table, 54; 16 bits with compression 3 adds three 4-byte
    // masks, 66; 1 bit gives two entries, 62, for top-down rows too.
    const HeaderCase cases[] = {
        {"8 bits, 256 colours", {3, 2, 8, 0, 256}, 1078},
        {"8 bits, default table", {3, 2, 8, 0, 0}, 1078},
        {"4 bits, 5 colours", {9, 2, 4, 0, 5}, 74},
        {"24 bits", {5, 3, 24, 0, 0}, 54},
        {"16 bits with masks", {2, 2, 16, 3, 0}, 66},
        {"top-down 1 bit", {33, -2, 1, 0, 0}, 62},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalMemoryBlock block = testimage::MakeDibBlock(c.fields);
        const Bytes blockBytes = BlockBytes(block);
        platform::MemoryFileStream file;
        // The writer holds a null block; WriteDib works on the block passed in, not on its own.
        _TDIB writer{GlobalMemoryBlock()};
        ASSERT_EQ(writer.WriteDib(file, block), image::kBitmapOk);
        const Bytes& bytes = file.Bytes();
        ASSERT_EQ(bytes.size(), 14 + blockBytes.size());
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        // The size field is the whole file's size, file header included.
        EXPECT_EQ(ReadLittleEndian32(&bytes[2]), 14 + block.Size());
        EXPECT_EQ(ReadLittleEndian32(&bytes[6]), 0u) << "reserved";
        EXPECT_EQ(ReadLittleEndian32(&bytes[10]), c.bitsOffset);
        EXPECT_EQ(Bytes(bytes.begin() + 14, bytes.end()), blockBytes);
        // WriteDib unlocks every lock it takes on the block it writes.
        EXPECT_EQ(block.LockCount(), 0u);
        EXPECT_FALSE(writer.m_hDib) << "the writer does not touch its object";
    }
}

TEST(DibWriter, FailuresGiveTheirStatusAndReleaseTheLock)
{
    _TDIB writer{GlobalMemoryBlock()};
    platform::MemoryFileStream sink;
    GlobalMemoryBlock none;
    EXPECT_EQ(writer.WriteDib(sink, none), image::kBitmapNoBlock);
    // 39 bytes is one short of the 40-byte info header, so the block is rejected as if it were
    // absent.
    GlobalMemoryBlock tiny = GlobalMemoryBlock::Allocate(39, GlobalMemoryBlock::Fill::Zeroed);
    EXPECT_EQ(writer.WriteDib(sink, tiny), image::kBitmapNoBlock) << "no room for a header";
    // Both rejections happen before any byte is written.
    EXPECT_TRUE(sink.Bytes().empty());

    // The object's own block stays locked once, by the object.
    _TDIB held(testimage::MakeDibBlock({4, 4, 24, 0, 0}));
    platform::PosixFileStream full;
    ASSERT_TRUE(full.OpenForWriting("/dev/full"));
    // Here the block written is the object's own, which it already holds locked, so the count must
    // return to 1, not 0.
    EXPECT_EQ(held.WriteDib(full, held.m_hDib), image::kBitmapWriteFailed);
    EXPECT_EQ(held.m_hDib.LockCount(), 1u);

    // 0 and 13 fail inside the file header, 14 just after it, 100 partway through the block; each
    // must report the failure and drop the writer's extra lock.
    for (std::size_t room : {0u, 13u, 14u, 100u}) {
        SCOPED_TRACE(room);
        FillingStream filling(room);
        EXPECT_EQ(held.WriteDib(filling, held.m_hDib), image::kBitmapWriteFailed);
        EXPECT_EQ(held.m_hDib.LockCount(), 1u);
    }
    // Exactly 14 + Size bytes of room succeeds, so the writer writes no more than that.
    FillingStream roomy(14 + held.m_hDib.Size());
    EXPECT_EQ(held.WriteDib(roomy, held.m_hDib), image::kBitmapOk);
}

TEST(DibWriter, WrittenFilesLoadBackWithThePicture)
{
    const testimage::Picture picture{5, 3, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000,
                                            0x808080, 0xFF0000, 0x00FF00, 0x0000FF, 0x102030,
                                            0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF}};
    // Only two colours, so this picture fits a 1-bit table.
    const testimage::Picture twoColours{5, 3, {0xFF0000, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000,
                                               0x0000FF, 0xFF0000, 0x0000FF, 0x0000FF, 0xFF0000,
                                               0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF, 0x0000FF}};
    const struct {
        const char* name;
        const testimage::Picture& picture;
        PixelEncoding encoding;
        bool topDown;
    } cases[] = {
        {"1 bit", twoColours, PixelEncoding::Indexed1, false},
        {"4 bits", picture, PixelEncoding::Indexed4, false},
        {"8 bits top-down", picture, PixelEncoding::Indexed8, true},
        {"16 bits with masks", picture, PixelEncoding::Rgb565Masks, false},
        {"24 bits", picture, PixelEncoding::Bgr24, false},
        {"24 bits top-down", picture, PixelEncoding::Bgr24, true},
        {"32 bits with masks", picture, PixelEncoding::Rgb32Masks, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalMemoryBlock block = testimage::EncodePicture(c.picture, c.encoding, c.topDown);
        const Bytes original = BlockBytes(block);
        platform::MemoryFileStream file;
        _TDIB writer{GlobalMemoryBlock()};
        ASSERT_EQ(writer.WriteDib(file, block), image::kBitmapOk);

        const testimage::Loaded loaded = testimage::LoadBytes(file.Bytes());
        ASSERT_EQ(loaded.status, image::kBitmapOk);
        const Bytes reloaded = loaded.Block();
        ASSERT_EQ(reloaded.size(), original.size());
        // Only the bytes past the 40-byte info header are compared byte for byte; of the header,
        // the height is checked below.
        EXPECT_EQ(Bytes(reloaded.begin() + 40, reloaded.end()), Bytes(original.begin() + 40, original.end()))
            << "masks, table and rows";
        const testimage::Picture back = testimage::DecodeDib(reloaded.data(), reloaded.size());
        EXPECT_EQ(back.pixels, testimage::DecodeDib(original.data(), original.size()).pixels);
        // A negative height marks top-down rows, and its sign must survive writing and loading.
        EXPECT_EQ(loaded.Header().biHeight, c.topDown ? -3 : 3);
    }
}

}  // namespace
