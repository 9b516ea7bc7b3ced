// The data block that a link drag offers: 4097 zero-filled bytes holding the
// address (or the caption) as a zero-terminated string of at most 4096 bytes.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <string_view>

namespace linkctrl {

inline constexpr qsizetype kDragBlockSize = 4097;
inline constexpr std::size_t kDragTextLimit = 4096;

// How many leading bytes of text go into the block: all of them up to the
// limit; when the text is UTF-8 (the program's multibyte encoding) a character
// that the limit would cut in two is left out whole.
std::size_t DragTextLength(std::string_view text);

// Copies the leading DragTextLength bytes of text into block (which must hold
// kDragBlockSize bytes) and sets the last byte to 0; the rest is left as is.
void FillDragBlock(QByteArray& block, std::string_view text);

}  // namespace linkctrl
