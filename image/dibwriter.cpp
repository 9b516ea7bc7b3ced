// Writing a packed DIB block as a bitmap file: the 14-byte file header, then
// the block as it is. The block is locked only for the writing and unlocked on
// every path, so its holder finds the lock count as it was.
//
// Any write failure, of the file header as well as of the block, is reported
// as 9; nothing is thrown to the caller. A block too small to hold the 40-byte
// header is no packed DIB and gives 10, like no block at all.
#include "image/dib.h"

#include <cstdint>
#include <limits>

#include "image/bitmapstatus.h"
#include "platform/dibformat.h"
#include "platform/filewriteerror.h"

namespace image {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;

// Unlocks the block when the write is over, whichever way it ends.
class BlockLock {
public:
    explicit BlockLock(platform::GlobalMemoryBlock& block) : m_block(block), m_bytes(block.Lock()) {}
    ~BlockLock()
    {
        if (m_bytes != nullptr)
            m_block.Unlock();
    }
    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;

    const unsigned char* Bytes() const { return m_bytes; }

private:
    platform::GlobalMemoryBlock& m_block;
    const unsigned char* m_bytes;
};

}  // namespace

int _TDIB::WriteDib(platform::FileStream& file, platform::GlobalMemoryBlock& block)
{
    if (!block || block.Size() < platform::kDibInfoHeaderSize)
        return kBitmapNoBlock;
    const std::uint64_t blockSize = block.Size();
    const BlockLock lock(block);
    if (lock.Bytes() == nullptr)
        return kBitmapNoMemory;

    const platform::DibInfoHeader header = platform::ReadDibInfoHeader(lock.Bytes());
    const std::uint64_t fileSize = kFileHeaderSize + blockSize;
    const std::uint64_t bitsOffset =
        kFileHeaderSize + std::uint64_t{header.biSize} +
        (header.biCompression == platform::kDibBitFields ? platform::kDibMaskBytes : 0) +
        std::uint64_t{platform::kDibColorEntrySize} * platform::DibColorTableEntries(header);
    constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
    if (fileSize > kMax32 || bitsOffset > kMax32)
        return kBitmapWriteFailed;  // a bitmap file cannot say so much in 32 bits

    unsigned char fileHeader[kFileHeaderSize] = {'B', 'M'};
    platform::WriteLittleEndian32(fileHeader + 2, static_cast<std::uint32_t>(fileSize));
    // Bytes 6 to 9: the two reserved words, 0.
    platform::WriteLittleEndian32(fileHeader + 10, static_cast<std::uint32_t>(bitsOffset));
    try {
        file.Write(fileHeader, sizeof fileHeader);
        file.Write(lock.Bytes(), static_cast<std::size_t>(blockSize));
    } catch (const platform::FileWriteError&) {
        return kBitmapWriteFailed;
    }
    return kBitmapOk;
}

}  // namespace image
