#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "image/rgbtobgr.h"

namespace {

// Every width from 0 to 40 pixels, so that the five-pixel steps meet every
// tail length; the buffers are exactly as long as the pixels need (the address
// sanitizer run catches a step that reads or writes beyond), plus guard bytes
// after the output that must stay untouched.
TEST(CopyRgbAsBgr, ReversesEveryPixelAndTouchesNothingElse)
{
    constexpr unsigned char kGuard = 0xA5;
    for (std::size_t pixels = 0; pixels <= 40; ++pixels) {
        SCOPED_TRACE(pixels);
        std::vector<unsigned char> in(3 * pixels);
        for (std::size_t i = 0; i < in.size(); ++i)
            in[i] = static_cast<unsigned char>(i * 7 + 1);
        std::vector<unsigned char> out(3 * pixels + 4, kGuard);
        image::CopyRgbAsBgr(out.data(), in.data(), pixels);
        for (std::size_t x = 0; x < pixels; ++x) {
            ASSERT_EQ(out[3 * x], in[3 * x + 2]) << x;
            ASSERT_EQ(out[3 * x + 1], in[3 * x + 1]) << x;
            ASSERT_EQ(out[3 * x + 2], in[3 * x]) << x;
        }
        for (std::size_t i = 3 * pixels; i < out.size(); ++i)
            EXPECT_EQ(out[i], kGuard) << i;
    }
}

}  // namespace
