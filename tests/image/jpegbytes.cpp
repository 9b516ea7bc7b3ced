/*
 * Edits the markers of an encoded JPEG byte vector without decoding it. WithClaimedSize overwrites
 * the dimensions in the first frame header it finds. ScanCount counts start-of-scan markers
 * through MarkersOf. WithScanCount copies the bytes from the last start-of-scan up to the final
 * two bytes and inserts them again just before those two bytes. Each editing function takes the
 * vector by value and returns the edited copy, so the caller's bytes stay as they were.
 */
#include "jpegbytes.h"

#include <stdexcept>

namespace testimage {

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfScan = 0xDA;

bool IsFrameHeader(unsigned char code)
{
    // Codes 0xC0 to 0xCF are start-of-frame codes except 0xC4, 0xC8 and 0xCC, which the JPEG
    // standard gives to other markers; baseline, extended, progressive and lossless frames all
    // match here.
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Marker positions: entropy-coded data stuff every 0xFF with a 0, so a 0xFF
// followed by a marker code is always a marker.
std::vector<std::size_t> MarkersOf(const std::vector<unsigned char>& jpeg, unsigned char code)
{
    std::vector<std::size_t> at;
    // The bound i + 1 < size keeps both bytes of the pair in range; empty or one-byte input gives
    // no positions.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == kMarker && jpeg[i + 1] == code)
            at.push_back(i);
    }
    return at;
}

}  // namespace

std::vector<unsigned char> WithClaimedSize(std::vector<unsigned char> jpeg, std::uint16_t width,
                                           std::uint16_t height)
{
    // The bound i + 9 < size guarantees bytes up to i + 8 exist. Values are big-endian with height
    // first; for example, width 10000 (0x2710) stores 0x27 then 0x10.
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == kMarker && IsFrameHeader(jpeg[i + 1])) {
            // Marker, length (2), precision (1), height (2), width (2).
            jpeg[i + 5] = static_cast<unsigned char>(height >> 8);
            jpeg[i + 6] = static_cast<unsigned char>(height);
            jpeg[i + 7] = static_cast<unsigned char>(width >> 8);
            jpeg[i + 8] = static_cast<unsigned char>(width);
            return jpeg;
        }
    }
    throw std::invalid_argument("no frame header");
}

int ScanCount(const std::vector<unsigned char>& jpeg)
{
    return static_cast<int>(MarkersOf(jpeg, kStartOfScan).size());
}

std::vector<unsigned char> WithScanCount(std::vector<unsigned char> jpeg, int totalScans)
{
    const std::vector<std::size_t> scans = MarkersOf(jpeg, kStartOfScan);
    // At least one scan is needed as the copy source, and scans are never removed. Asking for
    // fewer than present throws; asking for exactly as many leaves the loop below empty and
    // returns the bytes unchanged.
    if (scans.empty() || jpeg.size() < 2 || static_cast<int>(scans.size()) > totalScans)
        throw std::invalid_argument("cannot reach that scan count");
    // The input must end with the end-of-picture marker; these two bytes stay last, after every
    // inserted copy.
    const std::size_t end = jpeg.size() - 2;  // the end-of-picture marker
    // The copy starts at the last 0xFF 0xDA, so each repeat carries its own scan header. For
    // example, a file with 10 scans asked for 12 gets two copies.
    const std::vector<unsigned char> lastScan(jpeg.begin() + static_cast<std::ptrdiff_t>(scans.back()),
                                              jpeg.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<unsigned char> repeated;
    for (int i = static_cast<int>(scans.size()); i < totalScans; ++i)
        repeated.insert(repeated.end(), lastScan.begin(), lastScan.end());
    jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(end), repeated.begin(), repeated.end());
    return jpeg;
}

}  // namespace testimage
