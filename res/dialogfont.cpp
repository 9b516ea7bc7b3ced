/*
 * Builds the dialog font: the first installed of four sans-serif families at 8 points, else any
 * sans-serif face.
 */
#include "res/dialogfont.h"

#include <QStringList>

namespace res {

QFont DialogFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

}  // namespace res
