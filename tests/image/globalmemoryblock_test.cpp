/*
 * Checks the memory block handle: allocation of a given size, zero-filled or not, a process-wide
 * count of live blocks, counted locks that all give one address, and moves that carry the block,
 * its lock count and its address to the new handle. Refused sizes give a null handle whose size is
 * 0, whose lock gives null and whose unlock reports failure. Each test reads the live count first
 * and compares against that, so blocks held elsewhere in the process do not disturb it.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/globalmemoryblock.h"

namespace {

using platform::GlobalMemoryBlock;

TEST(GlobalMemoryBlock, ZeroFilledBlockHasItsSizeAndZeroBytes)
{
    const long live = GlobalMemoryBlock::LiveCount();
    {
        auto block = GlobalMemoryBlock::Allocate(1072, GlobalMemoryBlock::Fill::Zeroed);
        ASSERT_TRUE(block);
        EXPECT_EQ(block.Size(), 1072u);
        EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live + 1);
        const unsigned char* bytes = block.Lock();
        ASSERT_NE(bytes, nullptr);
        // Every byte is checked, not a sample.
        for (std::uint32_t i = 0; i < block.Size(); ++i)
            ASSERT_EQ(bytes[i], 0) << i;
    }
    // Leaving the scope frees the block, so the count falls back.
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
}

// Blocks around the size from which they are mapped rather than taken from the
// heap, and one the size of a 4000 x 3000 colour picture, behave alike: zeroed
// where asked, usable to the last byte, counted, freed.
TEST(GlobalMemoryBlock, LargeBlocksBehaveLikeSmallOnes)
{
    constexpr std::uint64_t kMapped = GlobalMemoryBlock::kMappedBlockMinimum;
    // The last size is a 40-byte header plus 3000 rows of 4000 pixels at 3 bytes each, 40 + 12000
    // × 3000 = 36 000 040 bytes.
    const std::vector<std::uint64_t> sizes = {kMapped - 1, kMapped, kMapped + 1, 40 + 12000 * 3000};
    const long live = GlobalMemoryBlock::LiveCount();
    for (std::uint64_t size : sizes) {
        SCOPED_TRACE(size);
        for (auto fill : {GlobalMemoryBlock::Fill::Zeroed, GlobalMemoryBlock::Fill::Uninitialised}) {
            auto block = GlobalMemoryBlock::Allocate(size, fill);
            ASSERT_TRUE(block);
            EXPECT_EQ(block.Size(), size);
            EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live + 1);
            unsigned char* bytes = block.Lock();
            ASSERT_NE(bytes, nullptr);
            EXPECT_EQ(block.LockCount(), 1u);
            if (fill == GlobalMemoryBlock::Fill::Zeroed) {
                std::uint64_t nonZero = 0;
                for (std::uint64_t i = 0; i < size; ++i)
                    nonZero += bytes[i] != 0;
                EXPECT_EQ(nonZero, 0u);
            }
            if (size >= kMapped) {
                // Huge pages can back the block only from a 2 MiB boundary on.
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % (std::uintptr_t{2} << 20), 0u);
            }
            // Writing the first and the last byte shows the whole size is usable.
            bytes[0] = 1;
            bytes[size - 1] = 2;
            // The move keeps the lock taken above, so locking through the new owner gives the same
            // address and a count of 2.
            GlobalMemoryBlock owner(std::move(block));
            EXPECT_EQ(owner.Lock(), bytes);
            EXPECT_EQ(owner.LockCount(), 2u);
            EXPECT_EQ(bytes[size - 1], 2);
            // Freeing works while locks are still counted, and the live count drops at once.
            owner.Free();
            EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
        }
    }
}

TEST(GlobalMemoryBlock, RefusedSizesGiveTheNullHandle)
{
    const long live = GlobalMemoryBlock::LiveCount();
    // Zero, 2^32 and the largest 64-bit value are each refused with either fill, and no block is
    // counted as live.
    for (std::uint64_t size : {std::uint64_t{0}, std::uint64_t{0x100000000}, ~std::uint64_t{0}}) {
        SCOPED_TRACE(size);
        for (auto fill : {GlobalMemoryBlock::Fill::Zeroed, GlobalMemoryBlock::Fill::Uninitialised}) {
            auto block = GlobalMemoryBlock::Allocate(size, fill);
            EXPECT_FALSE(block);
            EXPECT_EQ(block.Size(), 0u);
            EXPECT_EQ(block.Lock(), nullptr);
            // Unlocking the null handle reports failure rather than succeeding silently.
            EXPECT_FALSE(block.Unlock());
        }
    }
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
}

TEST(GlobalMemoryBlock, LocksAreCountedAndGiveOneAddress)
{
    auto block = GlobalMemoryBlock::Allocate(16, GlobalMemoryBlock::Fill::Uninitialised);
    ASSERT_TRUE(block);
    EXPECT_EQ(block.LockCount(), 0u);
    unsigned char* first = block.Lock();
    unsigned char* second = block.Lock();
    // Nested locks return the same address, and each must be matched by its own unlock.
    EXPECT_EQ(first, second);
    EXPECT_EQ(block.LockCount(), 2u);
    EXPECT_TRUE(block.Unlock());
    EXPECT_TRUE(block.Unlock());
    EXPECT_FALSE(block.Unlock()) << "unlocking an unlocked block is reported";
    EXPECT_EQ(block.LockCount(), 0u);
}

TEST(GlobalMemoryBlock, MovingTransfersOwnershipAndTheAddress)
{
    const long live = GlobalMemoryBlock::LiveCount();
    auto producer = GlobalMemoryBlock::Allocate(56, GlobalMemoryBlock::Fill::Zeroed);
    unsigned char* address = producer.Lock();
    address[7] = 42;

    GlobalMemoryBlock owner(std::move(producer));
    // The moved-from handle is left null, with size and lock count 0.
    EXPECT_FALSE(producer);
    EXPECT_EQ(producer.Size(), 0u);
    EXPECT_EQ(producer.LockCount(), 0u);
    EXPECT_EQ(owner.Size(), 56u);
    EXPECT_EQ(owner.LockCount(), 1u);
    EXPECT_EQ(owner.Lock(), address) << "the bytes do not move with the handle";
    EXPECT_EQ(address[7], 42);

    // Assigning over a held block frees that block; only one is left.
    GlobalMemoryBlock other = GlobalMemoryBlock::Allocate(8, GlobalMemoryBlock::Fill::Zeroed);
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live + 2);
    // Move assignment frees the 8-byte block the target held, so the live count falls by one
    // although a block only changed hands.
    other = std::move(owner);
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live + 1);
    EXPECT_EQ(other.Size(), 56u);

    other.Free();
    EXPECT_FALSE(other);
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
    other.Free();  // freeing the null handle is harmless
    EXPECT_EQ(GlobalMemoryBlock::LiveCount(), live);
}

}  // namespace
