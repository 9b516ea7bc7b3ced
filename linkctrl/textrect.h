// Where the link control's caption sits: the text rectangle that the paint
// computes and that the focus rectangle and the drag hit test use.
#pragma once

#include <QRect>
#include <QSize>

namespace linkctrl {

// The caption of size text drawn at (edge.width, edge.height), framed by one
// edge on each side, then widened by half an edge (truncated) all round. With
// edges of 2 and a 60 x 13 caption: left 1, top 1, right 65, bottom 18 (right
// and bottom one past the last pixel).
inline QRect LinkTextRect(QSize edge, QSize text)
{
    const int ex = edge.width();
    const int ey = edge.height();
    const int left = ex - ex / 2;
    const int top = ey - ey / 2;
    const int right = text.width() + 2 * ex + ex / 2;
    const int bottom = text.height() + 2 * ey + ey / 2;
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace linkctrl
