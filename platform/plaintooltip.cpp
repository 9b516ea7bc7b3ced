#include "platform/plaintooltip.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

namespace platform {
namespace {

// The name QToolTip gives its label.
constexpr char kToolTipLabelName[] = "qtooltip_label";

// A text that QToolTip treats as plain whatever its format, used to make the
// label appear before the real text is given to it.
const QString& NeutralText()
{
    static const QString text = QStringLiteral(" ");
    return text;
}

}  // namespace

QLabel* VisibleToolTipLabel()
{
    if (!QToolTip::isVisible())
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && label->objectName() == QLatin1String(kToolTipLabelName) && label->isVisible())
            return label;
    }
    return nullptr;
}

void ShowPlainToolTip(const QPoint& globalPos, const QString& text, QWidget* window, const QRect& rect)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QLabel* label = VisibleToolTipLabel();
    if (label == nullptr) {
        QToolTip::showText(globalPos, NeutralText(), window, rect);
        label = VisibleToolTipLabel();
    }
    if (label == nullptr) {
        // No label to switch: escaped, the text still cannot act as markup.
        QToolTip::showText(globalPos, Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap), window, rect);
        return;
    }
    label->setTextFormat(Qt::PlainText);
    QToolTip::showText(globalPos, text, window, rect);
}

}  // namespace platform
