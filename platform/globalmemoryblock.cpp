// Heap storage behind GlobalMemoryBlock. calloc serves the zero-filled blocks:
// large requests come from fresh pages that are zero already, so a picture-sized
// block costs no extra pass over its bytes.
#include "platform/globalmemoryblock.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <utility>

namespace platform {

namespace {

std::atomic<long> g_liveBlocks{0};

}  // namespace

void GlobalMemoryBlock::FreeBytes::operator()(unsigned char* bytes) const noexcept
{
    std::free(bytes);
    g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
}

GlobalMemoryBlock GlobalMemoryBlock::Allocate(std::uint64_t size, Fill fill)
{
    GlobalMemoryBlock block;
    if (size == 0 || size > std::numeric_limits<std::uint32_t>::max())
        return block;
    void* bytes = fill == Fill::Zeroed ? std::calloc(static_cast<std::size_t>(size), 1)
                                       : std::malloc(static_cast<std::size_t>(size));
    if (bytes == nullptr)
        return block;
    g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
    block.m_bytes.reset(static_cast<unsigned char*>(bytes));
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
