// The file stream the bitmap reader and writer work on: seek from the start or
// from the current position, read (returns the count actually read, fewer at
// the end of the data), write (throws FileWriteError on failure) and the
// current position. PosixFileStream serves files and devices, MemoryFileStream
// bytes held in memory.
//
// A seek to a position below 0 fails and leaves the position where it was; a
// position beyond the end is allowed, and reading there delivers nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

enum class SeekOrigin {
    Start,    // offset from the start of the stream
    Current,  // offset from the current position
};

class FileStream {
public:
    virtual ~FileStream() = default;

    // The new position, or -1 when the seek failed (the position is unchanged).
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;

    // Reads up to count bytes to buffer; returns how many arrived. Fewer than
    // count only at the end of the data or when the source fails.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;

    // Writes all count bytes or throws FileWriteError.
    virtual void Write(const void* data, std::size_t count) = 0;

    // The current position, or -1 when the stream has none.
    virtual std::int64_t GetPosition() const = 0;

protected:
    FileStream() = default;
    FileStream(const FileStream&) = default;
    FileStream& operator=(const FileStream&) = default;
};

}  // namespace platform
