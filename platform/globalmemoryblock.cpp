// Storage behind GlobalMemoryBlock. Small blocks come from the heap, calloc
// serving the zero-filled ones. Blocks of a few MiB and more (pictures) are
// anonymous mappings of their own: the kernel hands out pages that are zero
// already, so no fill pass runs over them, and the mapping starts on a 2 MiB
// boundary and asks for transparent huge pages, so that first touching a
// picture-sized block costs a few faults of 2 MiB instead of one per 4 KiB page.
#include "platform/globalmemoryblock.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include <sanitizer/asan_interface.h>

namespace platform {

namespace {

std::atomic<long> g_liveBlocks{0};

constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

std::size_t PageSize()
{
    static const std::size_t size = [] {
        const long page = ::sysconf(_SC_PAGESIZE);
        return page > 0 ? static_cast<std::size_t>(page) : std::size_t{4096};
    }();
    return size;
}

std::size_t RoundUp(std::size_t value, std::size_t multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

// Maps size bytes of zeroed memory, rounded up to whole pages in *length,
// starting on a huge-page boundary; null when the memory is not available.
unsigned char* MapZeroedBytes(std::size_t size, std::size_t* length)
{
    // Sizes are below 2^32; the checks keep the rounding from wrapping where
    // size_t is narrow.
    if (size > std::numeric_limits<std::size_t>::max() - kHugePageSize - PageSize())
        return nullptr;
    const std::size_t wanted = RoundUp(size, PageSize());
    const std::size_t reserved = wanted + kHugePageSize;
    void* raw = ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    // Keeps the aligned part only; the pieces before and after go back at once.
    const auto rawAddress = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = RoundUp(rawAddress, kHugePageSize);
    const std::size_t head = start - rawAddress;
    const std::size_t tail = reserved - head - wanted;
    if (head != 0)
        ::munmap(raw, head);
    if (tail != 0)
        ::munmap(reinterpret_cast<void*>(start + wanted), tail);
    auto* bytes = reinterpret_cast<unsigned char*>(start);
#ifdef MADV_HUGEPAGE
    // Refused by kernels without transparent huge pages; the block works all the same.
    ::madvise(bytes, wanted, MADV_HUGEPAGE);
#endif
    // The rest of the last page lies beyond the block: the address sanitizer
    // reports a touch there as it would on the heap.
    ASAN_POISON_MEMORY_REGION(bytes + size, wanted - size);
    *length = wanted;
    return bytes;
}

}  // namespace

void GlobalMemoryBlock::FreeBytes::operator()(unsigned char* bytes) const noexcept
{
    if (mappedLength == 0) {
        std::free(bytes);
    } else {
        ASAN_UNPOISON_MEMORY_REGION(bytes, mappedLength);
        ::munmap(bytes, mappedLength);
    }
    g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
}

GlobalMemoryBlock GlobalMemoryBlock::Allocate(std::uint64_t size, Fill fill)
{
    GlobalMemoryBlock block;
    if (size == 0 || size > std::numeric_limits<std::uint32_t>::max())
        return block;
    const auto bytesWanted = static_cast<std::size_t>(size);
    std::size_t mappedLength = 0;
    unsigned char* bytes = nullptr;
    if (bytesWanted >= kMappedBlockMinimum) {
        bytes = MapZeroedBytes(bytesWanted, &mappedLength);
    } else {
        bytes = static_cast<unsigned char*>(fill == Fill::Zeroed ? std::calloc(bytesWanted, 1)
                                                                 : std::malloc(bytesWanted));
    }
    if (bytes == nullptr)
        return block;
    g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
    block.m_bytes = std::unique_ptr<unsigned char, FreeBytes>(bytes, FreeBytes{mappedLength});
    block.m_size = static_cast<std::uint32_t>(size);
    return block;
}

GlobalMemoryBlock::GlobalMemoryBlock(GlobalMemoryBlock&& other) noexcept
    : m_bytes(std::move(other.m_bytes)),
      m_size(std::exchange(other.m_size, 0)),
      m_lockCount(std::exchange(other.m_lockCount, 0))
{
}

GlobalMemoryBlock& GlobalMemoryBlock::operator=(GlobalMemoryBlock&& other) noexcept
{
    if (this != &other) {
        m_bytes = std::move(other.m_bytes);
        m_size = std::exchange(other.m_size, 0);
        m_lockCount = std::exchange(other.m_lockCount, 0);
    }
    return *this;
}

GlobalMemoryBlock::~GlobalMemoryBlock() = default;

unsigned char* GlobalMemoryBlock::Lock() noexcept
{
    if (!m_bytes || m_lockCount == std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    ++m_lockCount;
    return m_bytes.get();
}

bool GlobalMemoryBlock::Unlock() noexcept
{
    if (m_lockCount == 0)
        return false;
    --m_lockCount;
    return true;
}

void GlobalMemoryBlock::Free() noexcept
{
    m_bytes.reset();
    m_size = 0;
    m_lockCount = 0;
}

long GlobalMemoryBlock::LiveCount() noexcept
{
    return g_liveBlocks.load(std::memory_order_relaxed);
}

}  // namespace platform
