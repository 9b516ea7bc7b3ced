// Pixel order reversal for colour rows. The shuffle path is chosen at run time,
// so the program still runs on processors without SSSE3.
#include "image/rgbtobgr.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace image {

namespace {

void CopyPixelByPixel(unsigned char* out, const unsigned char* in, std::size_t pixels)
{
    for (std::size_t x = 0; x < pixels; ++x, in += 3, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
}

#if defined(__x86_64__) || defined(__i386__)

// Each step loads 16 bytes and stores 16: five whole pixels, and the next
// pixel's red passed through in the last byte, which the following step or the
// pixel-by-pixel tail overwrites. So a step runs only while a sixth pixel follows.
__attribute__((target("ssse3"))) void CopyByShuffle(unsigned char* out, const unsigned char* in,
                                                   std::size_t pixels)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
    std::size_t x = 0;
    for (; x + 6 <= pixels; x += 5, in += 15, out += 15) {
        const __m128i samples = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(samples, order));
    }
    CopyPixelByPixel(out, in, pixels - x);
}

bool HasByteShuffle()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

#endif

}  // namespace

void CopyRgbAsBgr(unsigned char* out, const unsigned char* in, std::size_t pixels)
{
#if defined(__x86_64__) || defined(__i386__)
    if (HasByteShuffle()) {
        CopyByShuffle(out, in, pixels);
        return;
    }
#endif
    CopyPixelByPixel(out, in, pixels);
}

}  // namespace image
