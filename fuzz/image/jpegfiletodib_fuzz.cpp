// libFuzzer target for the JPEG front end: each input is written to a temp file
// and decoded with JpegFileToDib; a block that comes back must be adoptable by
// a _TDIB, and its last pixel row is read, so that a block smaller than its
// header says shows up under the address sanitizer. Run with -close_fd_mask=2
// to keep the library's messages off the terminal.
//
// Inputs whose frame headers declare more than kMaxPixels pixels are skipped:
// they only make the decoder slow (a huge picture from a few bytes of data),
// and the block size limit for them is covered by the unit tests.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <unistd.h>

#include "image/dib.h"
#include "image/jpegfiletodib.h"
#include "platform/globalmemoryblock.h"

namespace {

constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 22;

bool DeclaresHugePicture(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i + 9 <= size; ++i) {
        const std::uint8_t marker = data[i + 1];
        const bool frameHeader = data[i] == 0xFF && marker >= 0xC0 && marker <= 0xCF &&
                                 marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!frameHeader)
            continue;
        const std::uint64_t height = std::uint64_t{data[i + 5]} << 8 | data[i + 6];
        const std::uint64_t width = std::uint64_t{data[i + 7]} << 8 | data[i + 8];
        if (width * height > kMaxPixels)
            return true;
    }
    return false;
}

const std::string& TempPath()
{
    static const std::string path = [] {
        std::string pattern = "/tmp/quorbel-fuzz-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            std::perror("mkstemp");
            std::abort();
        }
        close(fd);
        return pattern;
    }();
    return path;
}

void RemoveTempFile()
{
    unlink(TempPath().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TempPath();
    std::atexit(RemoveTempFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (DeclaresHugePicture(data, size))
        return 0;
    std::FILE* file = std::fopen(TempPath().c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();

    platform::GlobalMemoryBlock block = image::JpegFileToDib(TempPath());
    if (!block)
        return 0;
    const image::_TDIB dib(std::move(block));
    if (!dib.m_hDib || dib.m_nImageSize == 0)
        std::abort();  // every block the front end makes must be adoptable
    // The adopted block covers its header's rows: read the last byte of the last row.
    volatile unsigned char last = dib.m_pBits[dib.m_nImageSize - 1];
    (void)last;
    return 0;
}
