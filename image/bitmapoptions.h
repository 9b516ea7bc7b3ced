// The option string that steers reading a bitmap file: tokens separated by
// blanks, tabs and commas, compared without regard to case. "inv" exchanges the
// two colours of a 1-bit picture, "invb" inverts every pixel byte, "index=N"
// picks member N (from 0) of a bitmap array.
//
// Limits: only the first kMaxOptionLength characters of a string are read; a
// token running across that limit is cut there.
#pragma once

#include <cstddef>
#include <cstdint>

namespace image {

inline constexpr std::size_t kMaxOptionLength = 103;

// The first token that equals name (whole token, any case), or null. Null
// options match nothing. The result points into options.
const char* FindOption(const char* options, const char* name);

// The first token that begins with name (any case), or null.
const char* FindOptionPrefix(const char* options, const char* name);

// The number after "index=": its decimal digits up to the token's end, 0 when
// the option is absent or has no digits, INT32_MAX for larger numbers.
std::int32_t OptionIndex(const char* options);

}  // namespace image
