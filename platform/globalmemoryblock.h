// The movable global memory block: one owned byte buffer behind a move-only
// handle, with a lock count, zero-fill on request and its size. Its bytes are
// reached only through Lock(); the address stays valid until the block is freed,
// also across moves of the handle. Ownership passes by moving the handle; the
// block is freed exactly once, by Free() or by the destructor of its last owner.
//
// Limits: sizes from 1 to 2^32 - 1 bytes; larger or empty requests, and requests
// the system cannot serve, give a null handle. Single-threaded use per block.
//
// Blocks of kMappedBlockMinimum bytes and more are zero-filled whatever the
// requested fill, and their address is a multiple of 2 MiB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class GlobalMemoryBlock {
public:
    enum class Fill { Uninitialised, Zeroed };

    // From this size on a block is memory mapped for it alone rather than taken from the heap.
    static constexpr std::uint64_t kMappedBlockMinimum = std::uint64_t{4} << 20;

    // The null handle: no block.
    GlobalMemoryBlock() noexcept = default;

    // A new, unlocked block of size bytes; null when size is 0, does not fit
    // 32 bits, or the memory is not available.
    static GlobalMemoryBlock Allocate(std::uint64_t size, Fill fill);

    GlobalMemoryBlock(GlobalMemoryBlock&& other) noexcept;
    GlobalMemoryBlock& operator=(GlobalMemoryBlock&& other) noexcept;
    GlobalMemoryBlock(const GlobalMemoryBlock&) = delete;
    GlobalMemoryBlock& operator=(const GlobalMemoryBlock&) = delete;
    ~GlobalMemoryBlock();

    explicit operator bool() const noexcept { return m_bytes != nullptr; }

    // Bytes requested at allocation; 0 for the null handle.
    std::uint32_t Size() const noexcept { return m_size; }

    // Counts one more lock and returns the block's address; null for the null handle.
    unsigned char* Lock() noexcept;

    // Takes back one lock; false when the block was not locked (or is null).
    bool Unlock() noexcept;

    std::uint32_t LockCount() const noexcept { return m_lockCount; }

    // Frees the block whatever its lock count; the handle becomes null.
    void Free() noexcept;

    // Blocks allocated and not yet freed in this process, so that callers and
    // tests can check that a failure path left no block behind.
    static long LiveCount() noexcept;

private:
    struct FreeBytes {
        FreeBytes() noexcept : mappedLength(0) {}
        explicit FreeBytes(std::size_t length) noexcept : mappedLength(length) {}
        void operator()(unsigned char* bytes) const noexcept;
        std::size_t mappedLength;  // 0 for heap blocks
    };

    std::unique_ptr<unsigned char, FreeBytes> m_bytes;
    std::uint32_t m_size = 0;
    std::uint32_t m_lockCount = 0;
};

}  // namespace platform
