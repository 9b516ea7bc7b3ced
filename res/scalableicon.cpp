#include "res/scalableicon.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>
#include <span>
#include <variant>

namespace res {
namespace {

// The classic palette colours that the pixel icon uses.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kOlive = 0x808000;
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kDarkGreen = 0x008000;
constexpr QRgb kSilver = 0xc0c0c0;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kGreen = 0x00ff00;
constexpr QRgb kYellow = 0xffff00;
constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kNone = 0xff000000;  // no fill or no outline (an alpha bit no palette colour has)

struct Rect {
    double x, y, w, h, radius;
    QRgb fill, stroke;
};

struct Circle {
    double cx, cy, r;
    QRgb fill, stroke;
};

// An outline along a circle, clockwise on screen from `from` to `to` degrees
// (0 points right, 90 down).
struct Arc {
    double cx, cy, r, from, to;
    QRgb stroke;
};

struct Line {
    double x1, y1, x2, y2;
    QRgb stroke;
};

using Shape = std::variant<Rect, Circle, Arc, Line>;

// Outlines are one grid unit wide, like the pixel icon's one-pixel edges.
constexpr double kStrokeWidth = 1.0;

std::span<const Shape> Drawing()
{
    // Pixel (x, y) of the 32-pixel icon covers the square from (x, y) to (x + 1, y + 1);
    // outlines run through the middle of the edge pixels.
    static const Shape shapes[] = {
        // The calculator's shadow, its body and its display with two digits.
        Rect{5, 2, 22, 30, 1.5, kGrey, kNone},
        Rect{4.5, 1.5, 21, 29, 1.5, kSilver, kBlack},
        Rect{7.5, 4.5, 15, 6, 0.5, kDarkGreen, kGrey},
        Line{15, 7.5, 18, 7.5, kGreen},
        Line{19.5, 6, 19.5, 9, kGreen},
        Line{21.5, 6, 21.5, 9, kGreen},
        // Four rows of keys, the right column dark, each with its shadow.
        Rect{8, 14, 3, 3, 0.5, kGrey, kNone},   Rect{12, 14, 3, 3, 0.5, kGrey, kNone},
        Rect{16, 14, 3, 3, 0.5, kGrey, kNone},  Rect{20, 14, 3, 3, 0.5, kGrey, kNone},
        Rect{8, 18, 3, 3, 0.5, kGrey, kNone},   Rect{12, 18, 3, 3, 0.5, kGrey, kNone},
        Rect{16, 18, 3, 3, 0.5, kGrey, kNone},  Rect{20, 18, 3, 3, 0.5, kGrey, kNone},
        Rect{8, 22, 3, 3, 0.5, kGrey, kNone},   Rect{12, 22, 3, 3, 0.5, kGrey, kNone},
        Rect{16, 22, 3, 3, 0.5, kGrey, kNone},  Rect{20, 22, 3, 3, 0.5, kGrey, kNone},
        Rect{8, 26, 3, 3, 0.5, kGrey, kNone},   Rect{12, 26, 3, 3, 0.5, kGrey, kNone},
        Rect{16, 26, 3, 3, 0.5, kGrey, kNone},  Rect{20, 26, 3, 3, 0.5, kGrey, kNone},
        Rect{7, 13, 3, 3, 0.5, kWhite, kNone},  Rect{11, 13, 3, 3, 0.5, kWhite, kNone},
        Rect{15, 13, 3, 3, 0.5, kWhite, kNone}, Rect{19, 13, 3, 3, 0.5, kNavy, kNone},
        Rect{7, 17, 3, 3, 0.5, kWhite, kNone},  Rect{11, 17, 3, 3, 0.5, kWhite, kNone},
        Rect{15, 17, 3, 3, 0.5, kWhite, kNone}, Rect{19, 17, 3, 3, 0.5, kNavy, kNone},
        Rect{7, 21, 3, 3, 0.5, kWhite, kNone},  Rect{11, 21, 3, 3, 0.5, kWhite, kNone},
        Rect{15, 21, 3, 3, 0.5, kWhite, kNone}, Rect{19, 21, 3, 3, 0.5, kNavy, kNone},
        Rect{7, 25, 3, 3, 0.5, kWhite, kNone},  Rect{11, 25, 3, 3, 0.5, kWhite, kNone},
        Rect{15, 25, 3, 3, 0.5, kWhite, kNone}, Rect{19, 25, 3, 3, 0.5, kNavy, kNone},
        // The coin with a euro sign: a ring open to the right, crossed by two bars.
        Circle{24.5, 24.5, 7, kYellow, kOlive},
        Arc{25.5, 24.5, 3.5, 50, 310, kOlive},
        Line{19, 23.5, 25, 23.5, kOlive},
        Line{19, 25.5, 25, 25.5, kOlive},
    };
    return shapes;
}

QPointF ArcPoint(const Arc& arc, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {arc.cx + arc.r * std::cos(radians), arc.cy + arc.r * std::sin(radians)};
}

void ApplyStyle(QPainter& painter, QRgb fill, QRgb stroke)
{
    painter.setBrush(fill == kNone ? QBrush(Qt::NoBrush) : QBrush(QColor::fromRgb(fill)));
    painter.setPen(stroke == kNone ? QPen(Qt::NoPen)
                                   : QPen(QColor::fromRgb(stroke), kStrokeWidth, Qt::SolidLine, Qt::FlatCap));
}

void Paint(QPainter& painter, const Shape& shape)
{
    if (const auto* r = std::get_if<Rect>(&shape)) {
        ApplyStyle(painter, r->fill, r->stroke);
        painter.drawRoundedRect(QRectF(r->x, r->y, r->w, r->h), r->radius, r->radius);
    } else if (const auto* c = std::get_if<Circle>(&shape)) {
        ApplyStyle(painter, c->fill, c->stroke);
        painter.drawEllipse(QPointF(c->cx, c->cy), c->r, c->r);
    } else if (const auto* a = std::get_if<Arc>(&shape)) {
        ApplyStyle(painter, kNone, a->stroke);
        // Qt counts arc angles counter-clockwise, our drawing clockwise on screen.
        QPainterPath path(ArcPoint(*a, a->from));
        path.arcTo(QRectF(a->cx - a->r, a->cy - a->r, 2 * a->r, 2 * a->r), -a->from, -(a->to - a->from));
        painter.drawPath(path);
    } else if (const auto* l = std::get_if<Line>(&shape)) {
        ApplyStyle(painter, kNone, l->stroke);
        painter.drawLine(QPointF(l->x1, l->y1), QPointF(l->x2, l->y2));
    }
}

// QString::number is locale-independent, as SVG numbers must be.
QString Num(double value)
{
    return QString::number(value, 'g', 10);
}

QString Colour(QRgb rgb)
{
    return rgb == kNone ? QStringLiteral("none") : QColor::fromRgb(rgb).name();
}

QString Style(QRgb fill, QRgb stroke)
{
    // Both written out: a few renderers do not default the outline to none.
    QString style = QStringLiteral(" fill=\"%1\" stroke=\"%2\"").arg(Colour(fill), Colour(stroke));
    if (stroke != kNone)
        style += QStringLiteral(" stroke-width=\"%1\"").arg(Num(kStrokeWidth));
    return style;
}

QString SvgElement(const Shape& shape)
{
    if (const auto* r = std::get_if<Rect>(&shape)) {
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"%6/>")
            .arg(Num(r->x), Num(r->y), Num(r->w), Num(r->h), Num(r->radius), Style(r->fill, r->stroke));
    }
    if (const auto* c = std::get_if<Circle>(&shape)) {
        return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"%4/>")
            .arg(Num(c->cx), Num(c->cy), Num(c->r), Style(c->fill, c->stroke));
    }
    if (const auto* a = std::get_if<Arc>(&shape)) {
        const QPointF from = ArcPoint(*a, a->from);
        const QPointF to = ArcPoint(*a, a->to);
        const int largeArc = a->to - a->from > 180 ? 1 : 0;
        return QStringLiteral("<path d=\"M %1 %2 A %3 %3 0 %4 1 %5 %6\"%7/>")
            .arg(Num(from.x()), Num(from.y()), Num(a->r), QString::number(largeArc), Num(to.x()), Num(to.y()),
                 Style(kNone, a->stroke));
    }
    const auto& l = std::get<Line>(shape);
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5/>")
        .arg(Num(l.x1), Num(l.y1), Num(l.x2), Num(l.y2), Style(kNone, l.stroke));
}

}  // namespace

QImage ScalableIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    for (const Shape& shape : Drawing())
        Paint(painter, shape);
    painter.end();
    return image;
}

QString ScalableIconSvg()
{
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n");
    for (const Shape& shape : Drawing())
        svg += QStringLiteral("  ") + SvgElement(shape) + QLatin1Char('\n');
    svg += QStringLiteral("</svg>\n");
    return svg;
}

}  // namespace res
