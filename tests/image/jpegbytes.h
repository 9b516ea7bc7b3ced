// Hostile JPEG files made from our own pictures by editing their markers: a
// frame header that claims another size, and a last scan repeated many times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testimage {

// The file with the size in its first frame header (baseline, extended or
// progressive) replaced; the picture data stay those of the real size.
std::vector<unsigned char> WithClaimedSize(std::vector<unsigned char> jpeg, std::uint16_t width,
                                           std::uint16_t height);

// How many scans (start-of-scan markers) the file has.
int ScanCount(const std::vector<unsigned char>& jpeg);

// The file with its last scan repeated before the end marker until it has
// totalScans scans; the decoder takes the repeats as further refinements.
std::vector<unsigned char> WithScanCount(std::vector<unsigned char> jpeg, int totalScans);

}  // namespace testimage
