// POSIX calls behind PosixFileStream. Reads and writes loop over partial
// transfers and interrupted calls, so one call moves as much as it can.
#include "platform/posixfilestream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/filewriteerror.h"
#include "platform/regularfile.h"

namespace platform {

namespace {

// Larger single transfers are split; Linux moves at most about 2 GB per call.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

}  // namespace

PosixFileStream::~PosixFileStream()
{
    Close();
}

bool PosixFileStream::OpenForReading(const std::string& path)
{
    Close();
    m_fd = OpenRegularFileForReading(path);
    return m_fd >= 0;
}

bool PosixFileStream::OpenForWriting(const std::string& path)
{
    return Open(path, O_WRONLY | O_CREAT | O_TRUNC);
}

bool PosixFileStream::Open(const std::string& path, int flags)
{
    Close();
    do {
        m_fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (m_fd < 0 && errno == EINTR);
    return m_fd >= 0;
}

void PosixFileStream::Close() noexcept
{
    if (m_fd >= 0) {
        ::close(m_fd);  // the descriptor is gone even when close reports an error
        m_fd = -1;
    }
}

std::int64_t PosixFileStream::Seek(std::int64_t offset, SeekOrigin origin)
{
    if (m_fd < 0)
        return -1;
    const off_t position = ::lseek(m_fd, static_cast<off_t>(offset),
                                   origin == SeekOrigin::Start ? SEEK_SET : SEEK_CUR);
    return position < 0 ? -1 : static_cast<std::int64_t>(position);
}

std::size_t PosixFileStream::Read(void* buffer, std::size_t count)
{
    if (m_fd < 0)
        return 0;
    auto* at = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const std::size_t piece = count - done < kMaxTransfer ? count - done : kMaxTransfer;
        const ssize_t got = ::read(m_fd, at + done, piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;  // end of the file, or a failure the caller sees as a short read
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void PosixFileStream::Write(const void* data, std::size_t count)
{
    if (m_fd < 0)
        throw FileWriteError(EBADF);
    const auto* at = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    while (done < count) {
        const std::size_t piece = count - done < kMaxTransfer ? count - done : kMaxTransfer;
        const ssize_t put = ::write(m_fd, at + done, piece);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            throw FileWriteError(errno);
        if (put == 0)
            throw FileWriteError(ENOSPC);
        done += static_cast<std::size_t>(put);
    }
}

std::int64_t PosixFileStream::GetPosition() const
{
    if (m_fd < 0)
        return -1;
    const off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    return position < 0 ? -1 : static_cast<std::int64_t>(position);
}

}  // namespace platform
