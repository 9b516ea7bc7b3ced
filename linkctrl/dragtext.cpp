/*
 * Decides how many leading bytes of a link's text fit the drag block and copies them in, stepping
 * back past UTF-8 continuation bytes only when the whole text is valid UTF-8.
 */
#include "linkctrl/dragtext.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>

namespace linkctrl {
namespace {

bool IsValidUtf8(std::string_view text)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !utf8.hasError();
}

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t DragTextLength(std::string_view text)
{
    if (text.size() <= kDragTextLimit)
        return text.size();
    std::size_t length = kDragTextLimit;
    if (IsValidUtf8(text)) {
        // Example: a character at bytes 4095 and 4096 makes text[4096] a continuation byte, so
        // length falls to 4095.
        while (length > 0 && IsUtf8Continuation(text[length]))
            --length;
    }
    return length;
}

void FillDragBlock(QByteArray& block, std::string_view text)
{
    if (block.size() < kDragBlockSize)
        return;
    const std::size_t length = DragTextLength(text);
    std::copy_n(text.data(), length, block.data());
    block[kDragBlockSize - 1] = '\0';
}

}  // namespace linkctrl
