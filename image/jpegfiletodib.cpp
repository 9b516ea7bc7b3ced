// The JPEG front end on the library's IJG API (version 62). The library reports
// fatal errors through error_exit, which must not return to it: ours prints the
// message and jumps back into DecodeIntoBlock. So that the jump skips no
// destructor, DecodeIntoBlock and the functions it calls between setjmp and the
// last library call hold no C++ objects with destructors; the block handle
// lives in JpegFileToDib's frame, which the jump never crosses.
//
// Hostile files: the size of the block is checked against the limits right
// after the header, before the library sets up its own buffers for the
// picture; the library's whole-picture buffers (progressive and multi-scan
// files) get what the limit leaves beside the block, so that both together
// stay within it; and a progress monitor stops a file with more scans than
// kMaxJpegScans, each of which would be another pass over the whole picture.
#include "image/jpegfiletodib.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <limits>

#include <jpeglib.h>
#include <jerror.h>

#include "image/bitmapstatus.h"
#include "image/rgbtobgr.h"
#include "platform/dibformat.h"
#include "platform/regularfile.h"

namespace image {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;  // first, so that the library's pointer is ours too
    std::jmp_buf returnContext;
    volatile int failure;  // the status reported after a jump back; written before the jump
};

[[noreturn]] void ReturnToDecoder(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    auto* error = reinterpret_cast<ErrorManager*>(cinfo->err);
    const int code = cinfo->err->msg_code;
    // Running out of the memory that the limit leaves the library is a picture
    // too large for it, like a block beyond the limit.
    error->failure = code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE ? kBitmapNoMemory
                                                                               : kBitmapNotBitmap;
    std::longjmp(error->returnContext, 1);
}

struct ScanLimit {
    jpeg_progress_mgr pub;  // first, so that the library's pointer is ours too
    int maxScans;
};

// The library calls this between the steps of its input and output passes.
void StopEndlessScans(j_common_ptr cinfo)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    const auto* limit = reinterpret_cast<const ScanLimit*>(cinfo->progress);
    if (decompress->input_scan_number <= limit->maxScans)
        return;
    std::fprintf(stderr, "JPEG file has more than %d scans, decoding stopped\n", limit->maxScans);
    auto* error = reinterpret_cast<ErrorManager*>(cinfo->err);
    error->failure = kBitmapNotBitmap;
    std::longjmp(error->returnContext, 1);
}

// Asks for blue-green-red output where the library would give RGB and has
// the extended colour spaces (known when compiling), so that colour rows go
// straight from the decoder into the block. The samples are those of RGB
// output, only their order differs. Anything else keeps the library's default.
void ChooseOutputOrder(jpeg_decompress_struct* cinfo)
{
#ifdef JCS_EXTENSIONS
    if (cinfo->out_color_space == JCS_RGB)
        cinfo->out_color_space = JCS_EXT_BGR;
#else
    static_cast<void>(cinfo);
#endif
}

bool IsBgrOutput(const jpeg_decompress_struct& cinfo)
{
#ifdef JCS_EXTENSIONS
    return cinfo.out_color_space == JCS_EXT_BGR;
#else
    static_cast<void>(cinfo);
    return false;
#endif
}

// Bits per pixel for the library's output: 8 for greyscale, 24 for RGB in
// either order, and 0 for anything else, which we do not turn into a block.
int BitCountFor(const jpeg_decompress_struct& cinfo)
{
    if (cinfo.out_color_space == JCS_GRAYSCALE && cinfo.output_components == 1)
        return 8;
    if ((cinfo.out_color_space == JCS_RGB || IsBgrOutput(cinfo)) && cinfo.output_components == 3)
        return 24;
    return 0;
}

// Bytes of the block for a picture; more than 32 bits can hold when the
// picture is too large for a block (both extents are below 2^32: no wrap in 64 bits).
std::uint64_t BlockSizeFor(std::uint32_t width, std::uint32_t height, int bitCount)
{
    constexpr auto kMaxExtent = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    if (width > kMaxExtent || height > kMaxExtent)
        return std::numeric_limits<std::uint64_t>::max();  // the header keeps both as signed 32-bit numbers
    const std::uint32_t colors = bitCount == 8 ? 256 : 0;
    const std::uint64_t stride = platform::DibRowStride(static_cast<std::uint32_t>(bitCount), width);
    return platform::kDibInfoHeaderSize + std::uint64_t{platform::kDibColorEntrySize} * colors +
           stride * height;
}

// Whether a picture of the header's output size may be decoded under limits;
// blockSize is what its block needs.
bool WithinLimits(const jpeg_decompress_struct& cinfo, std::uint64_t blockSize, const JpegLimits& limits)
{
    const std::uint64_t pixels = std::uint64_t{cinfo.output_width} * cinfo.output_height;
    return blockSize <= std::numeric_limits<std::uint32_t>::max() &&
           !ExceedsLimit(blockSize, limits.maxBlockBytes) && !ExceedsLimit(pixels, limits.maxPixels);
}

// What the library may take for its whole-picture buffers beside the block; 0
// (the library's own "no limit") only when there is no limit.
long LibraryMemoryBeside(std::uint64_t blockSize, std::uint64_t maxBlockBytes)
{
    if (maxBlockBytes == 0)
        return 0;
    const std::uint64_t rest = std::max<std::uint64_t>(maxBlockBytes - blockSize, 1);
    return static_cast<long>(std::min<std::uint64_t>(rest, LONG_MAX));
}

// Allocates the zero-filled block into *block, locks it, writes the header and
// (for greyscale) the grey ramp, and returns the address of the first stored
// row; null when the block cannot be had. The size was checked by WithinLimits.
unsigned char* AllocateDib(platform::GlobalMemoryBlock* block, std::uint32_t width,
                           std::uint32_t height, int bitCount)
{
    const std::uint32_t colors = bitCount == 8 ? 256 : 0;
    const std::uint64_t stride = platform::DibRowStride(static_cast<std::uint32_t>(bitCount), width);
    const std::uint64_t pixelBytes = stride * height;
    const std::uint64_t blockSize = BlockSizeFor(width, height, bitCount);

    *block = platform::GlobalMemoryBlock::Allocate(blockSize, platform::GlobalMemoryBlock::Fill::Zeroed);
    unsigned char* dib = block->Lock();
    if (dib == nullptr)
        return nullptr;

    platform::DibInfoHeader header;
    header.biSize = platform::kDibInfoHeaderSize;
    header.biWidth = static_cast<std::int32_t>(width);
    header.biHeight = static_cast<std::int32_t>(height);  // positive: bottom row first
    header.biPlanes = 1;
    header.biBitCount = static_cast<std::uint16_t>(bitCount);
    header.biCompression = platform::kDibPlainRows;
    header.biSizeImage = static_cast<std::uint32_t>(pixelBytes);
    header.biXPelsPerMeter = platform::kDefaultPelsPerMeter;
    header.biYPelsPerMeter = platform::kDefaultPelsPerMeter;
    header.biClrUsed = colors;
    header.biClrImportant = 0;
    platform::WriteDibInfoHeader(dib, header);

    unsigned char* entry = dib + platform::kDibInfoHeaderSize;
    for (std::uint32_t i = 0; i < colors; ++i, entry += platform::kDibColorEntrySize) {
        entry[0] = entry[1] = entry[2] = static_cast<unsigned char>(i);  // the fourth stays 0
    }
    return entry;
}

// Decodes every row into its final place: the first decoded row, the picture's
// top, goes to the last stored row. Greyscale and blue-green-red rows are
// written by the library straight into the block; RGB rows (from a library
// without the extended colour spaces) pass through a one-row buffer and are
// turned around. The padding after each row is never written and stays 0.
void ReadRowsBottomUp(jpeg_decompress_struct* cinfo, unsigned char* pixels, int bitCount)
{
    const std::uint32_t width = cinfo->output_width;
    const std::uint32_t height = cinfo->output_height;
    const std::uint64_t stride = platform::DibRowStride(static_cast<std::uint32_t>(bitCount), width);
    const bool direct = bitCount == 8 || IsBgrOutput(*cinfo);
    JSAMPARRAY buffer = direct ? nullptr
                               : (*cinfo->mem->alloc_sarray)(
                                     reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                     width * static_cast<JDIMENSION>(cinfo->output_components), 1);

    std::uint32_t rowCounter = 0;
    while (cinfo->output_scanline < cinfo->output_height && rowCounter < height) {
        unsigned char* out = pixels + stride * (height - 1 - rowCounter);
        JSAMPROW row = direct ? out : buffer[0];
        // The standard file source never suspends; a row that does not come
        // ends the loop, and jpeg_finish_decompress then reports the shortfall.
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
            break;
        if (!direct)
            CopyRgbAsBgr(out, row, width);
        ++rowCounter;
    }
}

// Runs the library over the open file; true when *block holds the finished
// picture. On false, *status tells why, and *block may hold a partly filled
// block for the caller to free.
bool DecodeIntoBlock(std::FILE* file, platform::GlobalMemoryBlock* block, const JpegLimits& limits,
                     int* status)
{
    jpeg_decompress_struct cinfo;
    ErrorManager error;
    cinfo.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = ReturnToDecoder;
    error.failure = kBitmapNotBitmap;
    ScanLimit scanLimit;
    scanLimit.pub.progress_monitor = StopEndlessScans;
    scanLimit.maxScans = kMaxJpegScans;

    // Not modified between setjmp and a jump back, so its value survives the jump.
    bool decoded = false;
    if (setjmp(error.returnContext) == 0) {
        jpeg_create_decompress(&cinfo);
        cinfo.progress = &scanLimit.pub;
        jpeg_stdio_src(&cinfo, file);
        jpeg_read_header(&cinfo, TRUE);
        ChooseOutputOrder(&cinfo);
        jpeg_calc_output_dimensions(&cinfo);
        const int bitCount = BitCountFor(cinfo);
        const std::uint64_t blockSize =
            bitCount == 0 ? 0 : BlockSizeFor(cinfo.output_width, cinfo.output_height, bitCount);
        if (bitCount == 0) {
            error.failure = kBitmapNotBitmap;
        } else if (!WithinLimits(cinfo, blockSize, limits)) {
            error.failure = kBitmapNoMemory;
        } else {
            cinfo.mem->max_memory_to_use = LibraryMemoryBeside(blockSize, limits.maxBlockBytes);
            jpeg_start_decompress(&cinfo);
            unsigned char* pixels = AllocateDib(block, cinfo.output_width, cinfo.output_height, bitCount);
            if (pixels != nullptr) {
                ReadRowsBottomUp(&cinfo, pixels, bitCount);
                jpeg_finish_decompress(&cinfo);
                decoded = true;
            } else {
                error.failure = kBitmapNoMemory;
            }
        }
    }
    jpeg_destroy_decompress(&cinfo);
    *status = decoded ? kBitmapOk : error.failure;
    return decoded;
}

// The open file as a standard I/O stream, or null: only a regular file is
// opened, and a named pipe does not stall the opening.
std::FILE* OpenForDecoding(const std::string& path)
{
    const int fd = platform::OpenRegularFileForReading(path);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr)
        ::close(fd);
    return file;
}

}  // namespace

platform::GlobalMemoryBlock JpegFileToDib(const std::string& path)
{
    return JpegFileToDib(path, JpegLimits{}, nullptr);
}

platform::GlobalMemoryBlock JpegFileToDib(const std::string& path, const JpegLimits& limits, int* status)
{
    int result = kBitmapCannotOpen;
    platform::GlobalMemoryBlock block;
    std::FILE* file = OpenForDecoding(path);
    if (file == nullptr) {
        std::fprintf(stderr, "can't open %s\n", path.c_str());
    } else {
        const bool decoded = DecodeIntoBlock(file, &block, limits, &result);
        std::fclose(file);
        if (decoded)
            block.Unlock();
        else
            block.Free();
    }
    if (status != nullptr)
        *status = result;
    return block;
}

}  // namespace image
