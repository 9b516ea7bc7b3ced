// What one banner picture shows: a title set along the height, a motif, a
// short line of small print and a button, in the banner's two colours.
#pragma once

#include <QColor>
#include <QString>

namespace bannerwriter {

enum class Motif {
    Calculator,
    Coins,
    Car,
    House,
};

struct BannerDesign {
    QString kicker;     // small line at the top
    QString title;      // set along the height, bottom to top; '\n' starts a second line
    QString smallPrint; // above the button, wrapped to the width
    QString button;
    Motif motif = Motif::Calculator;
    QColor dark;        // background at the top, button text
    QColor light;       // background at the bottom
    QColor accent;      // motif and button
};

}  // namespace bannerwriter
