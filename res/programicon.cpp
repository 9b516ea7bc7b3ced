/*
 * Draws the program icon pixel by pixel into 8-bit indexed images whose colour table holds the 16
 * classic colours plus one fully transparent entry. Canvas wraps one such image and offers clipped
 * rectangle fills, framed boxes and discs. DrawBig and DrawSmall each paint a fixed picture on a
 * fresh canvas. ProgramIconImage caches both on its first call and scales the big one for any
 * other size, and ProgramIcon puts the two sizes into one QIcon.
 */
#include "res/programicon.h"

#include <QPixmap>

namespace res {
namespace {

// The 16 colours of the classic palette, then the transparent index.
enum Colour : unsigned char {
    // Each enumerator's value is its index in ColourTable, so the two lists must stay in the same
    // order. kTransparent is 16, the alpha-0 entry.
    kBlack, kDarkRed, kDarkGreen, kOlive, kNavy, kPurple, kTeal, kSilver,
    kGrey, kRed, kGreen, kYellow, kBlue, kFuchsia, kAqua, kWhite, kTransparent,
};

QList<QRgb> ColourTable()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),   qRgb(0, 0, 128),
            qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),
            qRgb(0, 255, 0),     qRgb(255, 255, 0), qRgb(0, 0, 255),   qRgb(255, 0, 255),   qRgb(0, 255, 255),
            qRgb(255, 255, 255), qRgba(0, 0, 0, 0)};
}

class Canvas {
public:
    explicit Canvas(int size) : m_image(size, size, QImage::Format_Indexed8)
    {
        m_image.setColorTable(ColourTable());
        // Fills with a palette index, not a colour, so every pixel starts transparent.
        m_image.fill(kTransparent);
    }

    // Fills the rectangle with corners (x0, y0) and (x1, y1), both included.
    void Fill(int x0, int y0, int x1, int y1, Colour colour)
    {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x)
                Set(x, y, colour);
        }
    }

    // Draws a one-pixel edge around a filled inside. When the box is under three pixels wide or
    // high, the inside Fill's loops do not run and only the edge shows.
    void Box(int x0, int y0, int x1, int y1, Colour edge, Colour inside)
    {
        Fill(x0, y0, x1, y1, edge);
        Fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside);
    }

    // A coin: a disc around the centre of pixel (cx, cy) with a darker rim.
    void Coin(int cx, int cy, int radius, Colour rim, Colour face)
    {
        // Pixels whose squared distance d2 is at most radius² are painted, and those beyond
        // (radius-1)² form the rim. With radius 3, d2 from 5 to 9 is rim and d2 up to 4 is face.
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                if (d2 <= radius * radius)
                    Set(x, y, d2 > (radius - 1) * (radius - 1) ? rim : face);
            }
        }
    }

    // Ignores pixels off the canvas, so shapes may overhang the edges safely.
    void Set(int x, int y, Colour colour)
    {
        if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
            m_image.setPixel(x, y, colour);
    }

    QImage Image() const { return m_image; }

private:
    QImage m_image;
};

QImage DrawBig()
{
    Canvas c(32);
    c.Box(4, 1, 25, 30, kBlack, kSilver);
    c.Fill(26, 2, 26, 30, kGrey);
    c.Fill(5, 31, 26, 31, kGrey);
    c.Box(7, 4, 22, 10, kGrey, kDarkGreen);
    c.Fill(15, 7, 17, 7, kGreen);
    c.Fill(19, 6, 19, 8, kGreen);
    c.Fill(21, 6, 21, 8, kGreen);
    // Draws a 4 by 4 grid of 3-pixel keys at a 4-pixel pitch, with the right column navy. Each key
    // gets a grey shadow row below and column to the right. Tracing column 3 of row 0: the key
    // covers x 19–21 and y 13–15, with shadow at y 16 for x 20–22 and at x 22 for y 14–15.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const int x = 7 + col * 4;
            const int y = 13 + row * 4;
            const Colour key = col == 3 ? kNavy : kWhite;
            c.Fill(x, y, x + 2, y + 2, key);
            c.Fill(x + 1, y + 3, x + 3, y + 3, kGrey);
            c.Fill(x + 3, y + 1, x + 3, y + 2, kGrey);
        }
    }
    c.Coin(24, 24, 7, kOlive, kYellow);
    // A euro sign: a ring open to the right, crossed by two bars.
    for (int y = 20; y <= 28; ++y) {
        for (int x = 20; x <= 28; ++x) {
            const int d2 = (x - 25) * (x - 25) + (y - 24) * (y - 24);
            if (d2 >= 9 && d2 <= 16 && !(x > 25 && y > 21 && y < 27))
                c.Set(x, y, kOlive);
        }
    }
    c.Fill(19, 23, 24, 23, kOlive);
    c.Fill(19, 25, 24, 25, kOlive);
    return c.Image();
}

QImage DrawSmall()
{
    Canvas c(16);
    c.Box(2, 0, 12, 15, kBlack, kSilver);
    c.Box(4, 2, 10, 5, kGrey, kDarkGreen);
    c.Fill(8, 3, 9, 4, kGreen);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col)
            c.Fill(4 + col * 3, 7 + row * 3, 5 + col * 3, 8 + row * 3, kWhite);
    }
    c.Coin(12, 12, 3, kOlive, kYellow);
    return c.Image();
}

}  // namespace

QImage ProgramIconImage(int size)
{
    // Drawn once: the window, the about box and the application all ask for it at start-up.
    static const QImage small = DrawSmall();
    static const QImage big = DrawBig();
    if (size == 16)
        return small;
    // Any other size is a nearest-neighbour scale of the 32-pixel drawing. Ignoring the aspect
    // ratio loses nothing because both sides are equal.
    return size == 32 ? big : big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Both sizes go into one icon so that each place showing it can use the closer size instead of
    // scaling one picture.
    icon.addPixmap(QPixmap::fromImage(ProgramIconImage(32)));
    icon.addPixmap(QPixmap::fromImage(ProgramIconImage(16)));
    return icon;
}

}  // namespace res
