// Tooltips whose text is shown exactly as it stands. QToolTip guesses rich
// text from the text itself, and rich text may load pictures from local paths
// (a named pipe among them would block the program) or format the text, so
// outside text must never reach it as markup. The tip label that QToolTip
// makes is switched to plain text before the text is given to it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace platform {

// Shows text as plain text like QToolTip::showText (rect in window's
// coordinates; an empty text hides the tip).
void ShowPlainToolTip(const QPoint& globalPos, const QString& text, QWidget* window, const QRect& rect);

// QToolTip's label while a tip is on screen, else nullptr.
QLabel* VisibleToolTipLabel();

}  // namespace platform
