// Refilling and the bulk transfers of BufferedByteReader.
#include "image/bufferedbytereader.h"

#include <algorithm>
#include <cstring>

namespace image {

bool BufferedByteReader::Refill()
{
    // Once a read has returned nothing the stream is never asked again.
    if (m_atEnd)
        return false;
    m_next = 0;
    m_end = m_file.Read(m_buffer.data(), m_buffer.size());
    m_atEnd = m_end == 0;
    return !m_atEnd;
}

std::size_t BufferedByteReader::ReadBytes(unsigned char* out, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        if (m_next == m_end && !Refill())
            break;
        // Bounded by both the bytes still wanted and those buffered, so a request larger than the
        // buffer is served across several refills and comes back short only at the end of the
        // data.
        const std::size_t n = std::min(count - done, m_end - m_next);
        std::memcpy(out + done, m_buffer.data() + m_next, n);
        m_next += n;
        done += n;
    }
    return done;
}

std::size_t BufferedByteReader::SkipBytes(std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        if (m_next == m_end && !Refill())
            break;
        const std::size_t n = std::min(count - done, m_end - m_next);
        m_next += n;
        done += n;
    }
    return done;
}

}  // namespace image
