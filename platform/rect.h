// A rectangle by its edges, as the drawing calls take it: right and bottom lie
// one past the last pixel, so width is right - left and height bottom - top
// (computed in 64 bits, so that no pair of edges can overflow).
#pragma once

namespace platform {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr long long Width() const { return static_cast<long long>(right) - left; }
    constexpr long long Height() const { return static_cast<long long>(bottom) - top; }
};

}  // namespace platform
