// A FileStream over bytes held in memory, for reading pictures that are
// already loaded (tests, fuzzing) and for writing into a growing buffer.
// Writing beyond the end fills the gap with zeros, like a file.
//
// Limits: the bytes live in one std::vector; a write that would make it larger
// than the machine can hold throws FileWriteError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/filestream.h"

namespace platform {

class MemoryFileStream final : public FileStream {
public:
    MemoryFileStream() = default;
    explicit MemoryFileStream(std::vector<unsigned char> bytes);
    MemoryFileStream(const void* data, std::size_t size);

    const std::vector<unsigned char>& Bytes() const noexcept { return m_bytes; }

    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* data, std::size_t count) override;
    std::int64_t GetPosition() const override;

private:
    std::vector<unsigned char> m_bytes;
    std::uint64_t m_position = 0;
};

}  // namespace platform
