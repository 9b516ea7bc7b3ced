// The exception a FileStream throws when a write fails: the device is full,
// the file is not open for writing, or the system refused the write. Carries
// the system's error number (0 when there is none).
#pragma once

#include <stdexcept>

namespace platform {

class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(int errorNumber)
        : std::runtime_error("file write failed"), m_errorNumber(errorNumber)
    {
    }

    int ErrorNumber() const noexcept { return m_errorNumber; }

private:
    int m_errorNumber;
};

}  // namespace platform
