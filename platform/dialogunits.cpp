/*
 * Converts dialog units to pixels for one font. Each coordinate is scaled by the average character
 * width over 4, or the character height over 8, and rounded on its own.
 */
#include "platform/dialogunits.h"

#include <QFont>
#include <QFontMetrics>

namespace platform {
namespace {

// value * numerator / denominator rounded to the nearest integer, halves away
// from zero; computed in 64 bits so no template value can overflow.
int ScaleRounded(int value, int numerator, int denominator)
{
    // Negative values round symmetrically: -3 units at base 6 gives (-18 - 2) / 4 = -5, since
    // division truncates toward zero, so -4.5 becomes -5.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    const long long rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

int MeasureAverageCharWidth(const QFontMetrics& metrics)
{
    // The width of the 52 letters over 26 is twice the average, and adding 1 then halving rounds
    // it; a total of 325 gives 325 / 26 = 12, then (12 + 1) / 2 = 6.
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (width / 26 + 1) / 2;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font)
    : m_baseX(MeasureAverageCharWidth(QFontMetrics(font))), m_baseY(QFontMetrics(font).height())
{
}

DialogUnits::DialogUnits(int averageCharWidth, int charHeight) : m_baseX(averageCharWidth), m_baseY(charHeight) {}

int DialogUnits::ToPixelsX(int units) const
{
    return ScaleRounded(units, m_baseX, 4);
}

int DialogUnits::ToPixelsY(int units) const
{
    return ScaleRounded(units, m_baseY, 8);
}

QRect DialogUnits::ToPixels(const DialogRect& rect) const
{
    // Width and height are converted directly, not as right minus left, so the far edge can be a
    // pixel off from converting x + width.
    return QRect(ToPixelsX(rect.x), ToPixelsY(rect.y), ToPixelsX(rect.width), ToPixelsY(rect.height));
}

}  // namespace platform
