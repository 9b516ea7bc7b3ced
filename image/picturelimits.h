// The limits that keep a hostile picture file from taking unbounded memory or
// time. A file of a few bytes can claim a picture of gigabytes; every loader
// compares the block it would need with its limit before allocating anything.
#pragma once

#include <cstdint>

namespace image {

// The largest pixel block a loader allocates unless told otherwise: 256 MiB,
// the same default that Qt's image reader applies. 0 stands for no limit.
inline constexpr std::uint64_t kDefaultBlockLimit = std::uint64_t{256} << 20;

// A progressive JPEG may announce any number of scans, each one a pass over the
// whole picture; real files have a few dozen at most. Beyond this many the
// decoder stops.
inline constexpr int kMaxJpegScans = 300;

// True when a block of blockSize bytes lies beyond limit (0: no limit).
constexpr bool ExceedsLimit(std::uint64_t blockSize, std::uint64_t limit)
{
    return limit != 0 && blockSize > limit;
}

}  // namespace image
