// In-memory FileStream. Positions are kept in 64 bits and checked before any
// addition, so no seek or transfer can wrap around.
#include "platform/memoryfilestream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "platform/filewriteerror.h"

namespace platform {

namespace {

constexpr std::uint64_t kMaxPosition = std::numeric_limits<std::int64_t>::max();

}  // namespace

MemoryFileStream::MemoryFileStream(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}

// An empty source leaves the vector empty without reading data, so data may be null when size is
// 0.
MemoryFileStream::MemoryFileStream(const void* data, std::size_t size)
{
    const auto* at = static_cast<const unsigned char*>(data);
    if (size != 0)
        m_bytes.assign(at, at + size);
}

// base is 0 from the start, else the current position. The first test rejects a result below zero:
// at 10, an offset of -11 returns -1 and leaves the position unchanged. The second test compares a
// positive offset with the room left below kMaxPosition. A position past the end is accepted, and
// reads there return 0.
std::int64_t MemoryFileStream::Seek(std::int64_t offset, SeekOrigin origin)
{
    const std::int64_t base = origin == SeekOrigin::Start ? 0 : static_cast<std::int64_t>(m_position);
    if (offset < -base || (offset > 0 && static_cast<std::uint64_t>(offset) > kMaxPosition - base))
        return -1;
    m_position = static_cast<std::uint64_t>(base + offset);
    return static_cast<std::int64_t>(m_position);
}

// After a seek past the end there is nothing to copy, and the position stays where it is.
std::size_t MemoryFileStream::Read(void* buffer, std::size_t count)
{
    if (m_position >= m_bytes.size())
        return 0;
    const std::size_t available = m_bytes.size() - static_cast<std::size_t>(m_position);
    const std::size_t n = std::min(count, available);
    if (n != 0)
        std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
}

void MemoryFileStream::Write(const void* data, std::size_t count)
{
    if (count == 0)
        return;
    // The first limit keeps the position within the int64_t that GetPosition returns. The second
    // keeps the new end within what the vector can hold, so the cast to size_t below cannot cut it
    // short.
    if (count > kMaxPosition - m_position || m_position + count > m_bytes.max_size())
        throw FileWriteError(EFBIG);
    const auto end = static_cast<std::size_t>(m_position + count);
    try {
        // resize adds zero bytes between the old end and the write. With size 4, position 10 and
        // count 2, the size becomes 12, bytes 4 to 9 are zero, and the position ends at 12. An
        // allocation failure becomes FileWriteError, so callers catch only one error type.
        if (end > m_bytes.size())
            m_bytes.resize(end);
    } catch (const std::bad_alloc&) {
        throw FileWriteError(ENOMEM);
    }
    std::memcpy(m_bytes.data() + m_position, data, count);
    m_position = end;
}

std::int64_t MemoryFileStream::GetPosition() const
{
    return static_cast<std::int64_t>(m_position);
}

}  // namespace platform
