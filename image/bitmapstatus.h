// The status codes that the bitmap file operations return: 0 for success,
// the others each for one reason a picture cannot be read or written.
#pragma once

namespace image {

inline constexpr int kBitmapOk = 0;
inline constexpr int kBitmapNoMemory = 1;          // the block cannot be allocated or locked
inline constexpr int kBitmapNotBitmap = 5;         // no "BM" (or a broken "BA" chain), or a form we do not read
inline constexpr int kBitmapEmpty = 6;             // width or height 0
inline constexpr int kBitmapShortData = 7;         // uncompressed rows end early
inline constexpr int kBitmapCannotOpen = 8;        // the file cannot be opened
inline constexpr int kBitmapWriteFailed = 9;       // writing the file failed
inline constexpr int kBitmapNoBlock = 10;          // no block to write
inline constexpr int kBitmapBadPlanes = 12;        // the planes field is not 1
inline constexpr int kBitmapBadBitCount = 13;      // unsupported bits per pixel
inline constexpr int kBitmapBadCompression = 15;   // unsupported compression
inline constexpr int kBitmapNoSuchMember = 16;     // the bitmap-array index lies beyond the last member

}  // namespace image
