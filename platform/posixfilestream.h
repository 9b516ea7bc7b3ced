// A FileStream on a POSIX file descriptor: a file opened by path for reading,
// or created (or truncated) for writing. The descriptor is closed by Close()
// or by the destructor, so a stream never outlives its scope with a file open.
//
// Limits: only regular files are opened for reading (a pipe or a device could
// stall the reader, see platform/regularfile.h); reads and writes go straight to the
// system (no buffering of our own), so callers read and write in large pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/filestream.h"

namespace platform {

class PosixFileStream final : public FileStream {
public:
    PosixFileStream() = default;
    ~PosixFileStream() override;

    PosixFileStream(const PosixFileStream&) = delete;
    PosixFileStream& operator=(const PosixFileStream&) = delete;

    // Opens an existing regular file for reading; false when it cannot be
    // opened or is no regular file. A stream already open is closed first.
    bool OpenForReading(const std::string& path);

    // Opens a file for writing, creating it or cutting it to length 0; false
    // when that fails. A stream already open is closed first.
    bool OpenForWriting(const std::string& path);

    bool IsOpen() const noexcept { return m_fd >= 0; }

    void Close() noexcept;

    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* data, std::size_t count) override;
    std::int64_t GetPosition() const override;

private:
    bool Open(const std::string& path, int flags);

    int m_fd = -1;
};

}  // namespace platform
