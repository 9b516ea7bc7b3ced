// Dialog units to pixels for a dialog font: a horizontal unit is a quarter of
// the font's average character width, a vertical unit an eighth of its
// height. The average width is taken over the 52 Latin letters, rounded, as the
// window system measures a dialog font; each value is converted on its own and
// rounded to the nearest pixel.
#pragma once

#include <QRect>

#include "platform/dialogtemplate.h"

class QFont;

namespace platform {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int averageCharWidth, int charHeight);

    int AverageCharWidth() const { return m_baseX; }
    int CharHeight() const { return m_baseY; }

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(const DialogRect& rect) const;

private:
    int m_baseX;
    int m_baseY;
};

}  // namespace platform
