/*
 * Tests the buffered byte reader and the 8- and 4-bit run-length decoders. CountingStream wraps an
 * in-memory stream to count the reader's refills. GuardedArea surrounds the decoder output with
 * guard bytes, and Decode8/Decode4 feed a byte vector through a BufferedByteReader into a
 * zero-filled guarded area, then check the guards. Table tests cover each code, cuts at row and
 * area ends and truncated input. Other tests load whole bitmap files and check the decoded rows,
 * the rewritten header and a stream longer than three reader buffers.
 */
#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "bitmapfixture.h"
#include "bmpfilebytes.h"
#include "image/bufferedbytereader.h"
#include "image/rledecoder.h"
#include "platform/memoryfilestream.h"

namespace {

using image::BufferedByteReader;
using testimage::BmpFile;
using testimage::Bytes;
using testimage::LoadBytes;

// A stream that counts the reads it serves.
class CountingStream : public platform::FileStream {
public:
    explicit CountingStream(Bytes bytes) : m_inner(std::move(bytes)) {}
    std::int64_t Seek(std::int64_t offset, platform::SeekOrigin origin) override
    {
        return m_inner.Seek(offset, origin);
    }
    // Only Read is counted, because that is where the reader's refills arrive; the other calls
    // pass straight through.
    std::size_t Read(void* buffer, std::size_t count) override
    {
        ++reads;
        return m_inner.Read(buffer, count);
    }
    void Write(const void* data, std::size_t count) override { m_inner.Write(data, count); }
    std::int64_t GetPosition() const override { return m_inner.GetPosition(); }
    int reads = 0;

private:
    platform::MemoryFileStream m_inner;
};

TEST(BufferedByteReader, ServesBytesFromWholeBufferRefills)
{
    Bytes data(40000);
    // iota into unsigned char wraps every 256, so byte i holds i % 256 and a misplaced block shows
    // in the comparison.
    std::iota(data.begin(), data.end(), 0);
    CountingStream stream(data);
    BufferedByteReader reader(stream);
    Bytes got;
    unsigned char byte = 0;
    // The reader takes 20000 bytes one by one, then 10000 at once, then skips 5000 to reach offset
    // 35000, leaving 5000 of the 40000. After that, reads fail and skips return 0.
    while (got.size() < 20000 && reader.ReadByte(byte))
        got.push_back(byte);
    Bytes chunk(10000);
    EXPECT_EQ(reader.ReadBytes(chunk.data(), chunk.size()), 10000u);
    got.insert(got.end(), chunk.begin(), chunk.end());
    EXPECT_EQ(reader.SkipBytes(5000), 5000u);
    EXPECT_EQ(reader.ReadBytes(chunk.data(), chunk.size()), 5000u) << "only 5000 are left";
    got.insert(got.end(), chunk.begin(), chunk.begin() + 5000);
    EXPECT_FALSE(reader.ReadByte(byte));
    EXPECT_FALSE(reader.ReadByte(byte));
    EXPECT_EQ(reader.SkipBytes(3), 0u);

    // The expected bytes are the first 30000 and the last 5000; the skipped range 30000 to 35000
    // must be absent.
    Bytes expected(data.begin(), data.begin() + 30000);
    expected.insert(expected.end(), data.begin() + 35000, data.end());
    EXPECT_EQ(got, expected);
    // The count pins how many Read calls the reader makes for these 40000 bytes, so a reader that
    // went to the stream per byte or per request fails here.
    EXPECT_EQ(stream.reads, 4) << "three refills of 16384 bytes and one that finds the end";
}

// The area lies between guard bytes, so that a write outside it shows.
struct GuardedArea {
    // The area has 64 bytes of 0xEE on each side, so a stray write within 64 bytes of either end
    // changes a guard, unless it happens to write 0xEE.
    static constexpr std::size_t kGuard = 64;
    GuardedArea(std::size_t size, unsigned char fill) : bytes(size + 2 * kGuard, 0xEE), size(size)
    {
        std::fill(Area(), Area() + size, fill);
    }
    unsigned char* Area() { return bytes.data() + kGuard; }
    Bytes Contents() { return Bytes(Area(), Area() + size); }
    // Each step checks one byte from the front guard and the mirrored byte from the back guard.
    bool GuardsIntact() const
    {
        for (std::size_t i = 0; i < kGuard; ++i) {
            if (bytes[i] != 0xEE || bytes[bytes.size() - 1 - i] != 0xEE)
                return false;
        }
        return true;
    }
    Bytes bytes;
    std::size_t size;
};

// The decoders take a zero-filled area, as the loaders give them.
Bytes Decode8(const Bytes& data, std::size_t rowLength, std::size_t rows)
{
    // The area is rowLength*rows bytes of zero, so bytes the decoder skips read back as 0 in the
    // expected tables.
    GuardedArea area(rowLength * rows, 0);
    platform::MemoryFileStream stream(data);
    BufferedByteReader reader(stream);
    image::DecodeRle8(reader, area.Area(), area.size, rowLength);
    // The guard check runs after every decode, so every table case and the hostile stream also
    // test the bounds.
    EXPECT_TRUE(area.GuardsIntact());
    return area.Contents();
}

Bytes Decode4(const Bytes& data, std::size_t rowLength, std::size_t rows)
{
    GuardedArea area(rowLength * rows, 0);
    platform::MemoryFileStream stream(data);
    BufferedByteReader reader(stream);
    image::DecodeRle4(reader, area.Area(), area.size, rowLength);
    EXPECT_TRUE(area.GuardsIntact());
    return area.Contents();
}

struct RleCase {
    const char* name;
    Bytes data;
    // Every case is decoded with a row length of 4 and 2 rows.
    Bytes expected;  // two rows of 4 bytes
};

TEST(RleDecoder, EightBitCodes)
{
    // Trace of the first case: 3,7 writes three 7s, 0,0 moves to the next row, 2,9 writes two 9s
    // and 0,1 ends the bitmap. In the second case, the literal 0,3 is followed by a pad byte
    // (0xFF) so the next code starts on an even offset.
    const RleCase cases[] = {
        {"runs and end of line", {3, 7, 0, 0, 2, 9, 0, 1}, {7, 7, 7, 0, 9, 9, 0, 0}},
        {"literal run with pad byte", {0, 3, 1, 2, 3, 0xFF, 1, 4, 0, 1}, {1, 2, 3, 4, 0, 0, 0, 0}},
        {"even literal run", {0, 4, 5, 6, 7, 8, 0, 1}, {5, 6, 7, 8, 0, 0, 0, 0}},
        {"move skips rows and bytes with zeros", {1, 5, 0, 2, 1, 1, 1, 6, 0, 1}, {5, 0, 0, 0, 0, 0, 6, 0}},
        {"run over the row goes on in the next", {6, 3, 0, 1}, {3, 3, 3, 3, 3, 3, 0, 0}},
        // An end of line goes to the row after the one the line started in.
        {"end of line after a run over the row", {6, 3, 0, 0, 1, 5, 0, 1}, {3, 3, 3, 3, 5, 0, 0, 0}},
        {"end of line after a full row", {4, 1, 0, 0, 4, 2, 0, 1}, {1, 1, 1, 1, 2, 2, 2, 2}},
        {"run beyond the area is cut", {200, 8, 0, 1}, {8, 8, 8, 8, 8, 8, 8, 8}},
        {"literal run beyond the area is cut", {1, 1, 0, 9, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 3, 3},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"move beyond the area", {1, 1, 0, 2, 255, 255, 4, 4}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"ends without end of bitmap", {2, 4}, {4, 4, 0, 0, 0, 0, 0, 0}},
        {"ends inside a literal run", {0, 5, 1, 2}, {1, 2, 0, 0, 0, 0, 0, 0}},
        {"ends inside a move", {1, 1, 0, 2, 1}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"no data", {}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"end of line past the last row", {0, 0, 0, 0, 0, 0, 5, 5}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const RleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode8(c.data, 4, 2), c.expected);
    }
}

TEST(RleDecoder, FourBitCodes)
{
    // Here counts are in pixels, which are nibbles. Run 5,0x12 gives pixels 1,2,1,2,1, so bytes
    // 0x12,0x12,0x10. In "move right and up a row", 0,2,3,1 goes to pixel 3 of row 1, which is the
    // low nibble of byte 5. Run 2,0xCD then gives 0x0C there and 0xD0 in byte 6.
    const RleCase cases[] = {
        {"run alternates the nibbles", {5, 0x12, 0, 1}, {0x12, 0x12, 0x10, 0, 0, 0, 0, 0}},
        {"run at an odd x starts in the low nibble", {1, 0x30, 3, 0xAB, 0, 1}, {0x3A, 0xBA, 0, 0, 0, 0, 0, 0}},
        {"end of line moves to the next row", {2, 0x77, 0, 0, 1, 0x50}, {0x77, 0, 0, 0, 0x50, 0, 0, 0}},
        {"literal run, odd byte count padded", {0, 5, 0x12, 0x34, 0x50, 0xFF, 0, 0, 2, 0x99, 0, 1},
         {0x12, 0x34, 0x50, 0, 0x99, 0, 0, 0}},
        {"literal run, even byte count", {0, 4, 0x12, 0x34, 1, 0x50, 0, 1}, {0x12, 0x34, 0x50, 0, 0, 0, 0, 0}},
        {"move right and up a row", {0, 2, 3, 1, 2, 0xCD}, {0, 0, 0, 0, 0, 0x0C, 0xD0, 0}},
        {"run beyond the row is cut", {255, 0x11, 0, 0, 1, 0x20}, {0x11, 0x11, 0x11, 0x11, 0x20, 0, 0, 0}},
        {"move beyond the rows ends it", {0, 2, 0, 9, 4, 0xFF}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"ends inside a literal run", {0, 8, 0x12}, {0x12, 0, 0, 0, 0, 0, 0, 0}},
        {"no data", {}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const RleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode4(c.data, 4, 2), c.expected);
    }
}

TEST(RleDecoder, LongHostileStreamsStayInsideTheArea)
{
    // Every byte pair from a fixed sequence: runs, moves and literal runs of every length.
    Bytes data;
    // A fixed seed makes the stream the same on every run. Each byte is bits 16 to 23 of the
    // state.
    std::uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245 + 12345;
        data.push_back(static_cast<unsigned char>(state >> 16));
    }
    // No output is expected here; only the guard checks inside Decode8/Decode4 and the sanitizer
    // can fail.
    for (std::size_t rowLength : {4u, 8u, 12u}) {
        SCOPED_TRACE(rowLength);
        Decode8(data, rowLength, 3);
        Decode4(data, rowLength, 3);
    }
}

TEST(RleDecoder, FilesComeOutAsPlainRows)
{
    // 8 bits, 5x2: rows of 8 bytes; the picture's bottom row is stored first.
    const Bytes rle8 = {5, 1, 0, 0, 0, 3, 2, 3, 4, 0, 2, 6, 0, 1};
    // Rows of 5 pixels are padded to 8 bytes. The stream holds the run 5,1, an end of line, the
    // literal 2,3,4 with its pad byte, then the run 2,6 and end of bitmap. The rows come out in
    // stored order.
    const auto loaded8 = LoadBytes(BmpFile({.width = 5, .height = 2, .bitCount = 8, .compression = 1,
                                            .clrUsed = 7},
                                           testimage::ColorTableBytes(std::vector<std::uint32_t>(7, 0x123456)),
                                           rle8));
    ASSERT_EQ(loaded8.status, 0);
    EXPECT_EQ(loaded8.Bits(), (Bytes{1, 1, 1, 1, 1, 0, 0, 0, 2, 3, 4, 6, 6, 0, 0, 0}));
    // After decoding, the header reads as uncompressed, with biSizeImage = 2 rows × 8 bytes = 16.
    // m_nCompression keeps the file's value of 1.
    EXPECT_EQ(loaded8.Header().biCompression, 0u);
    EXPECT_EQ(loaded8.Header().biSizeImage, 16u);
    EXPECT_EQ(loaded8->m_nCompression, 1u);

    // 4 bits, 9x2: rows of 8 bytes.
    const Bytes rle4 = {9, 0x12, 0, 0, 0, 3, 0xAB, 0xC0, 0, 1};
    const auto loaded4 = LoadBytes(BmpFile({.width = 9, .height = 2, .bitCount = 4, .compression = 2},
                                           testimage::ColorTableBytes(std::vector<std::uint32_t>(16, 0)),
                                           rle4));
    ASSERT_EQ(loaded4.status, 0);
    // 9 pixels at 4 bits need 5 bytes, rounded up to 8. Run 9,0x12 alternates the nibbles into
    // 0x12 four times, then 0x10.
    EXPECT_EQ(loaded4->RowStride(), 8u);
    EXPECT_EQ(loaded4.Bits(), (Bytes{0x12, 0x12, 0x12, 0x12, 0x10, 0, 0, 0, 0xAB, 0xC0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(loaded4.Header().biCompression, 0u);

    // "invb" inverts the decoded rows.
    const auto inverted = LoadBytes(BmpFile({.width = 9, .height = 2, .bitCount = 4, .compression = 2},
                                            {}, rle4),
                                    "invb");
    ASSERT_EQ(inverted.status, 0);
    // Byte 0 was 0x12 and inverts to 0xED. Byte 15 is row padding that was 0 and comes out 0xFF,
    // so padding is inverted too.
    EXPECT_EQ(inverted.Bits()[0], 0xED);
    EXPECT_EQ(inverted.Bits()[15], 0xFF);
}

TEST(RleDecoder, LargeRunLengthFileCrossesBufferRefills)
{
    // 300 rows of 200 pixels in literal runs: far more than one 16384-byte buffer.
    std::vector<Bytes> rows;
    for (int y = 0; y < 300; ++y) {
        Bytes row(200);
        for (int x = 0; x < 200; ++x)
            row[x] = static_cast<unsigned char>(x * 7 + y * 13 + (x % 3 == 0 ? 0 : x / 5));
        rows.push_back(row);
    }
    const Bytes data = testimage::EncodeRle8(rows);
    // More than three buffers of input make the decoder cross at least three refills in
    // mid-stream.
    ASSERT_GT(data.size(), 3 * image::BufferedByteReader::kBufferSize);
    const auto loaded = LoadBytes(BmpFile({.width = 200, .height = 300, .bitCount = 8, .compression = 1},
                                          testimage::ColorTableBytes(std::vector<std::uint32_t>(256, 0)),
                                          data));
    ASSERT_EQ(loaded.status, 0);
    Bytes expected;
    for (const Bytes& row : rows)
        expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(loaded.Bits(), expected);
}

}  // namespace
