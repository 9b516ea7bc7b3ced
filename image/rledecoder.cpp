// The run-length decoders. Every position is kept in 64 bits and saturates at
// the end of the pixel area (or of the row), so that no sequence of codes,
// however long, can wrap a position or move a write outside the area.
#include "image/rledecoder.h"

#include <algorithm>
#include <cstring>

namespace image {

namespace {

constexpr unsigned char kEscape = 0;
constexpr unsigned char kEndOfLine = 0;
constexpr unsigned char kEndOfBitmap = 1;
constexpr unsigned char kDelta = 2;

// a + b, but at most limit; a <= limit, and b below 2^48 in every use.
std::uint64_t Advance(std::uint64_t a, std::uint64_t b, std::uint64_t limit)
{
    return b >= limit - a ? limit : a + b;
}

// The 8-bit pixel area with the mark below which bytes may have been
// written. Positions only move forward, except for an end of line after a run
// ran over the row, which goes back into written bytes; only those ever need
// clearing, as the area comes zero-filled.
class Rle8Area {
public:
    Rle8Area(unsigned char* bits, std::uint64_t size) : m_bits(bits), m_size(size) {}

    std::uint64_t Size() const { return m_size; }

    void Fill(std::uint64_t from, std::uint64_t count, unsigned char value)
    {
        const std::uint64_t end = Advance(from, count, m_size);
        if (from < end) {
            std::memset(m_bits + from, value, static_cast<std::size_t>(end - from));
            m_written = std::max(m_written, end);
        }
    }

    // Sets count bytes from `from` to 0, writing only those below the mark.
    void Clear(std::uint64_t from, std::uint64_t count)
    {
        const std::uint64_t end = std::min(Advance(from, count, m_size), m_written);
        if (from < end)
            std::memset(m_bits + from, 0, static_cast<std::size_t>(end - from));
    }

    // Copies count bytes from the reader to from; bytes beyond the area are
    // read and dropped. False when the data ended.
    bool Copy(BufferedByteReader& in, std::uint64_t from, std::uint64_t count)
    {
        const std::uint64_t end = Advance(from, count, m_size);
        const std::uint64_t inside = from < end ? end - from : 0;
        const std::size_t got = inside != 0 ? in.ReadBytes(m_bits + from, static_cast<std::size_t>(inside)) : 0;
        if (got != 0)
            m_written = std::max(m_written, from + got);
        if (got < inside)
            return false;
        const std::uint64_t outside = count - inside;
        return in.SkipBytes(static_cast<std::size_t>(outside)) == outside;
    }

private:
    unsigned char* m_bits;
    std::uint64_t m_size;
    std::uint64_t m_written = 0;
};

}  // namespace

void DecodeRle8(BufferedByteReader& in, unsigned char* bits, std::uint64_t areaSize,
                std::uint64_t rowLength)
{
    Rle8Area area(bits, areaSize);
    std::uint64_t rowStart = 0;  // the current row's first byte
    std::uint64_t at = 0;        // the next pixel's byte; may run past the row, never past the area
    // Once the current row starts beyond the area no code can write anything.
    while (rowLength != 0 && rowStart < area.Size()) {
        unsigned char first = 0;
        unsigned char second = 0;
        if (!in.ReadByte(first) || !in.ReadByte(second))
            break;
        if (first != kEscape) {
            area.Fill(at, first, second);
            at = Advance(at, first, area.Size());
            continue;
        }
        if (second == kEndOfLine) {
            const std::uint64_t next = Advance(rowStart, rowLength, area.Size());
            if (at < next)
                area.Clear(at, next - at);
            rowStart = at = next;
        } else if (second == kEndOfBitmap) {
            area.Clear(at, area.Size() - at);
            return;
        } else if (second == kDelta) {
            unsigned char dx = 0;
            unsigned char dy = 0;
            if (!in.ReadByte(dx) || !in.ReadByte(dy))
                break;
            const std::uint64_t skip = std::uint64_t{dy} * rowLength + dx;
            area.Clear(at, skip);
            at = Advance(at, skip, area.Size());
            rowStart = Advance(rowStart, std::uint64_t{dy} * rowLength, area.Size());
        } else {
            const bool ended = !area.Copy(in, at, second);
            at = Advance(at, second, area.Size());
            if (ended || (second % 2 != 0 && in.SkipBytes(1) != 1))
                break;
        }
    }
}

namespace {

// The 4-bit pixel area, addressed by row and pixel.
class Rle4Area {
public:
    Rle4Area(unsigned char* bits, std::uint64_t size, std::uint64_t rowLength)
        : m_bits(bits),
          m_rowLength(rowLength),
          m_rows(rowLength != 0 ? size / rowLength : 0),
          m_pixelsPerRow(rowLength * 2)
    {
    }

    std::uint64_t Rows() const { return m_rows; }
    std::uint64_t PixelsPerRow() const { return m_pixelsPerRow; }

    void Set(std::uint64_t row, std::uint64_t x, unsigned char value)
    {
        if (row >= m_rows || x >= m_pixelsPerRow)
            return;
        unsigned char& byte = m_bits[row * m_rowLength + x / 2];
        byte = x % 2 == 0 ? static_cast<unsigned char>((byte & 0x0F) | (value << 4))
                          : static_cast<unsigned char>((byte & 0xF0) | (value & 0x0F));
    }

private:
    unsigned char* m_bits;
    std::uint64_t m_rowLength;
    std::uint64_t m_rows;
    std::uint64_t m_pixelsPerRow;
};

}  // namespace

void DecodeRle4(BufferedByteReader& in, unsigned char* bits, std::uint64_t areaSize,
                std::uint64_t rowLength)
{
    Rle4Area area(bits, areaSize, rowLength);
    std::uint64_t row = 0;
    std::uint64_t x = 0;  // saturates at the row's end: pixels there are dropped anyway
    while (row < area.Rows()) {
        unsigned char first = 0;
        unsigned char second = 0;
        if (!in.ReadByte(first) || !in.ReadByte(second))
            return;
        if (first != kEscape) {
            // The run alternates between the colour byte's high and low nibble.
            for (unsigned i = 0; i < first; ++i)
                area.Set(row, x + i, i % 2 == 0 ? second >> 4 : second & 0x0F);
            x = Advance(x, first, area.PixelsPerRow());
            continue;
        }
        if (second == kEndOfLine) {
            ++row;
            x = 0;
        } else if (second == kEndOfBitmap) {
            return;
        } else if (second == kDelta) {
            unsigned char dx = 0;
            unsigned char dy = 0;
            if (!in.ReadByte(dx) || !in.ReadByte(dy))
                return;
            x = Advance(x, dx, area.PixelsPerRow());
            row += dy;
        } else {
            const unsigned byteCount = (second + 1u) / 2;
            for (unsigned i = 0; i < byteCount; ++i) {
                unsigned char pair = 0;
                if (!in.ReadByte(pair))
                    return;
                area.Set(row, x + 2 * i, pair >> 4);
                if (2 * i + 1 < second)
                    area.Set(row, x + 2 * i + 1, pair & 0x0F);
            }
            x = Advance(x, second, area.PixelsPerRow());
            if (byteCount % 2 != 0 && in.SkipBytes(1) != 1)
                return;
        }
    }
}

}  // namespace image
