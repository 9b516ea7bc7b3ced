/*
 * Paints one banner into an RGB32 image of kBannerWidth by kBannerHeight in fixed layers: a
 * gradient background with stripes, the kicker line with its accent rule, the rotated title, the
 * motif, the small print with the button, and last a thin dark border. Rows and columns are fixed
 * pixel values. Helpers that rotate or switch on antialiasing save and restore the painter, so
 * later layers start from the same state.
 */
#include "bannerpainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace bannerwriter {
namespace {

// The motif sits in a 60 by 60 box whose top is row 360, centred across the width.
constexpr int kMotifTop = 360;
constexpr int kMotifSize = 60;

QFont BannerFont(int pixelSize, bool bold)
{
    // The family is named, and the SansSerif hint steers font matching toward a sans-serif face
    // where that family is missing.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Sizes are in pixels, not points, so the text size does not depend on the screen's
    // resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void DrawBackground(QPainter& painter, const BannerDesign& design)
{
    QLinearGradient gradient(0, 0, 0, kBannerHeight);
    gradient.setColorAt(0.0, design.dark);
    gradient.setColorAt(1.0, design.light);
    painter.fillRect(QRect(0, 0, kBannerWidth, kBannerHeight), gradient);
    // Light stripes across the width give the panel some depth.
    painter.setPen(Qt::NoPen);
    // White at alpha 18 of 255, so each stripe only slightly lightens the gradient.
    painter.setBrush(QColor(255, 255, 255, 18));
    // Each stripe is a band 14 px tall that drops 30 px across the width, repeated every 46 px;
    // starting at -40 lets the first band already cover the top edge.
    for (int y = -40; y < kBannerHeight; y += 46)
        painter.drawPolygon(QPolygon({QPoint(0, y), QPoint(kBannerWidth, y + 30), QPoint(kBannerWidth, y + 44),
                                      QPoint(0, y + 14)}));
}

void DrawKicker(QPainter& painter, const BannerDesign& design)
{
    painter.setPen(QColor(255, 255, 255, 220));
    painter.setFont(BannerFont(10, true));
    painter.drawText(QRect(2, 8, kBannerWidth - 4, 14), Qt::AlignHCenter | Qt::AlignVCenter, design.kicker);
    // The accent rule is 2 px high under the kicker and inset 14 px from each side.
    painter.fillRect(QRect(14, 26, kBannerWidth - 28, 2), design.accent);
}

// The title runs bottom to top, as on a book's spine, over the rows 40 to 340,
// at the largest size that fits.
void DrawTitle(QPainter& painter, const BannerDesign& design)
{
    // The area is given in the turned system: its width of 300 runs along the banner's height and
    // its height of kBannerWidth - 10 runs across, so it limits the line length and the stack of
    // lines.
    const QRect area(0, 0, 300, kBannerWidth - 10);  // turned: along the height x across the width
    const QStringList lines = design.title.split(QLatin1Char('\n'));
    int pixelSize = 34;
    // The size shrinks from 34 px one pixel at a time until every line fits in length and the line
    // spacing times the line count fits across; if none fits, the loop ends at 12 px and that size
    // is used anyway.
    for (; pixelSize > 12; --pixelSize) {
        const QFontMetrics metrics(BannerFont(pixelSize, true));
        bool fits = metrics.lineSpacing() * lines.size() <= area.height();
        for (const QString& line : lines)
            fits = fits && metrics.horizontalAdvance(line) <= area.width();
        if (fits)
            break;
    }
    painter.save();
    // After translating to (5, 340) and rotating by -90 degrees, the area's x axis runs upward
    // from row 340 to row 40 and its y axis runs rightward from column 5 to column kBannerWidth -
    // 5.
    painter.translate(5, 40 + area.width());
    painter.rotate(-90);
    painter.setFont(BannerFont(pixelSize, true));
    painter.setPen(QColor(0, 0, 0, 70));
    // The shadow is drawn first, offset by (2, 2) in the turned system, which is 2 px up and 2 px
    // right on the banner; the white text is drawn over it.
    painter.drawText(area.translated(2, 2), Qt::AlignCenter, design.title);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, design.title);
    painter.restore();
}

void DrawCalculator(QPainter& painter, const QRect& box, const QColor& accent)
{
    painter.setBrush(Qt::white);
    // The body is inset 8 px on each side, so the calculator is 44 px wide in the 60 px box.
    painter.drawRoundedRect(box.adjusted(8, 0, -8, 0), 6, 6);
    painter.setBrush(accent);
    painter.drawRect(QRect(box.left() + 14, box.top() + 6, box.width() - 28, 14));
    // A 3 by 3 keypad of 8 px keys on an 11 px pitch: columns start at 15, 26 and 37 px from the
    // box's left edge.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRect(box.left() + 15 + column * 11, box.top() + 26 + row * 11, 8, 8));
    }
}

void DrawCoins(QPainter& painter, const QRect& box, const QColor& accent)
{
    painter.setBrush(accent);
    for (int i = 0; i < 5; ++i)
        painter.drawEllipse(QRect(box.left() + 4, box.bottom() - 14 - i * 9, 30, 12));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QRect(box.left() + 26, box.bottom() - 14 - i * 9, 30, 12));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(box.left() + 20, box.top() + 2, 22, 22));
    painter.setPen(QPen(accent, 2));
    // The pen colours only the euro sign, whose font is the kicker font still set on the painter;
    // the coins were filled with the NoPen set in DrawMotif.
    painter.drawText(QRect(box.left() + 20, box.top() + 2, 22, 22), Qt::AlignCenter, QStringLiteral("€"));
}

void DrawCar(QPainter& painter, const QRect& box, const QColor& accent)
{
    QPainterPath body;
    // The body outline has a flat base at row 40 of the box, low ends at row 28 and a roof at row
    // 12 between two slanted edges.
    body.moveTo(box.left() + 2, box.top() + 40);
    body.lineTo(box.left() + 2, box.top() + 28);
    body.lineTo(box.left() + 16, box.top() + 24);
    body.lineTo(box.left() + 24, box.top() + 12);
    body.lineTo(box.left() + 46, box.top() + 12);
    body.lineTo(box.left() + 56, box.top() + 24);
    body.lineTo(box.right() - 2, box.top() + 28);
    body.lineTo(box.right() - 2, box.top() + 40);
    body.closeSubpath();
    painter.setBrush(accent);
    painter.drawPath(body);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRect(QRect(box.left() + 26, box.top() + 15, 9, 9));
    painter.drawRect(QRect(box.left() + 38, box.top() + 15, 9, 9));
    painter.setBrush(QColor(40, 40, 40));
    // The wheels are 14 px across and centred on row 40, so they overlap the bottom edge of the
    // body.
    painter.drawEllipse(QRect(box.left() + 10, box.top() + 33, 14, 14));
    painter.drawEllipse(QRect(box.right() - 24, box.top() + 33, 14, 14));
}

void DrawHouse(QPainter& painter, const QRect& box, const QColor& accent)
{
    painter.setBrush(accent);
    // The roof triangle rises from row 26 at both sides to row 2 at the centre, above the white
    // wall that runs from row 26 to row 54.
    painter.drawPolygon(QPolygon({QPoint(box.left() + 4, box.top() + 26), QPoint(box.center().x(), box.top() + 2),
                                  QPoint(box.right() - 4, box.top() + 26)}));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(box.left() + 12, box.top() + 26, box.width() - 24, 28));
    painter.setBrush(accent);
    painter.drawRect(QRect(box.center().x() - 5, box.top() + 36, 10, 18));
    painter.drawRect(QRect(box.left() + 16, box.top() + 31, 8, 8));
    painter.drawRect(QRect(box.right() - 23, box.top() + 31, 8, 8));
}

void DrawMotif(QPainter& painter, const BannerDesign& design)
{
    // Integer division centres the box and drops half a pixel when kBannerWidth - 60 is odd.
    const QRect box((kBannerWidth - kMotifSize) / 2, kMotifTop, kMotifSize, kMotifSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // There is no default branch, so a motif without a case draws nothing.
    switch (design.motif) {
    case Motif::Calculator:
        DrawCalculator(painter, box, design.accent);
        break;
    case Motif::Coins:
        DrawCoins(painter, box, design.accent);
        break;
    case Motif::Car:
        DrawCar(painter, box, design.accent);
        break;
    case Motif::House:
        DrawHouse(painter, box, design.accent);
        break;
    }
    painter.restore();
}

void DrawSmallPrintAndButton(QPainter& painter, const BannerDesign& design)
{
    painter.setPen(Qt::white);
    painter.setFont(BannerFont(10, false));
    painter.drawText(QRect(3, 432, kBannerWidth - 6, 66), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     design.smallPrint);

    const QRect button(6, 506, kBannerWidth - 12, 26);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The button gets a white 1.5 px outline around its accent fill; antialiasing applies only to
    // the rounded shape, since the label is drawn after the restore.
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(design.accent);
    painter.drawRoundedRect(button, 6, 6);
    painter.restore();
    // The label is drawn in the dark colour over the accent fill.
    painter.setPen(design.dark);
    painter.setFont(BannerFont(11, true));
    painter.drawText(button, Qt::AlignCenter, design.button);
}

}  // namespace

QImage DrawBanner(const BannerDesign& design)
{
    QImage image(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Format_RGB32 has no alpha, and the background fills every pixel first, so the image starts
    // with no uninitialised content.
    DrawBackground(painter, design);
    DrawKicker(painter, design);
    DrawTitle(painter, design);
    DrawMotif(painter, design);
    DrawSmallPrintAndButton(painter, design);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.setBrush(Qt::NoBrush);
    // The rectangle ends at kBannerWidth - 1 and kBannerHeight - 1, so the 1 px outline lands on
    // the last column and row instead of past them.
    painter.drawRect(QRect(0, 0, kBannerWidth - 1, kBannerHeight - 1));
    return image;
}

}  // namespace bannerwriter
