// libFuzzer target for LoadFromStream with random option strings. An input is
// one length byte, that many bytes of option string, then the file:
//   length byte 0..127: the option string follows (cut at a 0 byte);
//   length byte 128..255: no option string (null), the file follows at once.
// Every block that loads must be consistent with its description (its last
// pixel byte is read, so a short block shows under the address sanitizer),
// and writing it with WriteDib and loading the result again must give the
// very same block: that checks the header, masks, table and rows it produced.
// The one exception is a palette depth with colour masks (a form no writer
// makes): its table is read from right after the information header, where
// the masks are, so it cannot come back the same.
//
// Every input takes the real path, limits included: the format lets a few
// bytes describe a picture of gigabytes, which the block limit refuses; it is
// lowered here to kBlockLimit so that the fuzzer does not spend its time on
// large blocks of nothing. Run with -rss_limit_mb=512, so that memory that is
// not bounded shows as a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "image/dib.h"
#include "platform/dibformat.h"
#include "platform/globalmemoryblock.h"
#include "platform/memoryfilestream.h"

namespace {

constexpr std::uint64_t kBlockLimit = std::uint64_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t optionLength = data[0] < 128 ? std::min<std::size_t>(data[0], size - 1) : 0;
    const std::string optionText(reinterpret_cast<const char*>(data + 1), optionLength);
    const char* options = data[0] < 128 ? optionText.c_str() : nullptr;
    const std::uint8_t* file = data + 1 + optionLength;
    const std::size_t fileSize = size - 1 - optionLength;

    image::_TDIB dib{platform::GlobalMemoryBlock()};
    dib.SetBlockLimit(kBlockLimit);
    platform::MemoryFileStream stream(file, fileSize);
    const int status = dib.LoadFromStream(stream, options);
    if (!dib.m_hDib)
        return 0;
    if (dib.m_nDibSize > dib.m_hDib.Size() || dib.m_pBits + dib.m_nImageSize != dib.m_pInfo + dib.m_nDibSize)
        std::abort();
    if (dib.m_nImageSize != 0) {
        volatile unsigned char last = dib.m_pBits[dib.m_nImageSize - 1];
        (void)last;
    }
    if (status != 0 || (dib.m_bHasMasks && image::TBitmap_Base::ColorCount(dib.m_nBitCount) != 0))
        return 0;

    platform::MemoryFileStream written;
    if (dib.WriteDib(written, dib.m_hDib) != 0)
        std::abort();
    image::_TDIB again{platform::GlobalMemoryBlock()};
    platform::MemoryFileStream reread(written.Bytes());
    if (again.LoadFromStream(reread, nullptr) != 0 || again.m_nDibSize != dib.m_nDibSize ||
        std::memcmp(again.m_pInfo, dib.m_pInfo, dib.m_nDibSize) != 0)
        std::abort();
    return 0;
}
