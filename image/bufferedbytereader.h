// BufferedByteReader: serves the run-length decoders one byte at a time from a
// 16384-byte buffer, refilled from the stream whenever it is used up, so that
// a byte costs no stream call. When a refill delivers nothing the reader
// reports the end of the data, and keeps reporting it.
#pragma once

#include <array>
#include <cstddef>

#include "platform/filestream.h"

namespace image {

class BufferedByteReader {
public:
    static constexpr std::size_t kBufferSize = 16384;

    explicit BufferedByteReader(platform::FileStream& file) : m_file(file) {}

    BufferedByteReader(const BufferedByteReader&) = delete;
    BufferedByteReader& operator=(const BufferedByteReader&) = delete;

    // The next byte; false at the end of the data.
    bool ReadByte(unsigned char& byte)
    {
        if (m_next == m_end && !Refill())
            return false;
        byte = m_buffer[m_next++];
        return true;
    }

    // Copies up to count bytes to out; returns how many there were.
    std::size_t ReadBytes(unsigned char* out, std::size_t count);

    // Passes over up to count bytes; returns how many there were.
    std::size_t SkipBytes(std::size_t count);

private:
    bool Refill();

    platform::FileStream& m_file;
    std::size_t m_next = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;
    std::array<unsigned char, kBufferSize> m_buffer;
};

}  // namespace image
