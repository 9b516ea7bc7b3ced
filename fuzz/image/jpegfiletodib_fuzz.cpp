// libFuzzer target for the JPEG front end: each input is written to a temp file
// and decoded with JpegFileToDib; a block that comes back must be adoptable by
// a _TDIB, and its last pixel row is read, so that a block smaller than its
// header says shows up under the address sanitizer. Run with -close_fd_mask=2
// to keep the library's messages off the terminal, and with -rss_limit_mb=512,
// so that a picture whose memory is not bounded shows as a finding.
//
// Every input takes the real path, limits included: pictures whose frame
// headers claim huge sizes are refused by the block limit, here lowered to
// kBlockLimit so that the fuzzer does not spend its time decoding large
// pictures of made-up data.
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

constexpr std::uint64_t kBlockLimit = std::uint64_t{1} << 20;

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
    std::FILE* file = std::fopen(TempPath().c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();

    platform::GlobalMemoryBlock block =
        image::JpegFileToDib(TempPath(), image::JpegLimits{.maxBlockBytes = kBlockLimit}, nullptr);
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
