#include "platform/editfield.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include "platform/plaintooltip.h"
#include "platform/windowtext.h"

namespace platform {
namespace {

// The margin QLineEdit keeps on either side of its text, inside the contents rectangle.
constexpr int kLineEditTextMargin = 2;

}  // namespace

EditField::EditField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &EditField::OnTextChanged);
}

std::string EditField::GetWindowText() const
{
    const QString shown = text();
    return shown == m_assignedText ? m_rawText : EncodeWindowText(shown);
}

void EditField::SetWindowText(const std::string& text)
{
    m_rawText = text;
    m_assignedText = DecodeWindowText(text);
    m_assigning = true;
    setText(m_assignedText);
    m_assigning = false;
    // setText leaves the cursor at the end, which scrolls a long text so that
    // its first characters (a leading digit, the minus sign) are hidden.
    setCursorPosition(0);
    // One notification per assignment, whether or not the text changed.
    emit changed();
}

int EditField::VisibleTextWidth() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    return contents.width() - 2 * kLineEditTextMargin;
}

// The tip is shown the way every tooltip of the program is (plain text, see
// platform/plaintooltip.h): Qt's tip label may still be in plain-text mode
// from a tip before, and would then show the escaped property as markup source.
bool EditField::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        ShowPlainToolTip(static_cast<QHelpEvent*>(event)->globalPos(), text(), this, rect());
        return true;
    }
    return QLineEdit::event(event);
}

void EditField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    UpdateOverflowTip();
}

void EditField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        UpdateOverflowTip();
}

// Focus by the keyboard (and the dialog's first focus) selects the whole text
// with the cursor at its end; the selection is kept, with the cursor at the
// start, so a long text is still shown from its first character.
void EditField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const auto length = static_cast<int>(text().size());
    if (length > 0 && selectionStart() == 0 && selectedText().size() == length)
        setSelection(length, -length);
}

void EditField::OnTextChanged()
{
    UpdateOverflowTip();
    if (!m_assigning)
        emit changed();
}

// Only a text that does not fit gets a tooltip; it is plain text, never markup.
void EditField::UpdateOverflowTip()
{
    const QString shown = text();
    if (QFontMetrics(font()).horizontalAdvance(shown) > VisibleTextWidth())
        setToolTip(Qt::convertFromPlainText(shown, Qt::WhiteSpaceNoWrap));
    else
        setToolTip(QString());
}

}  // namespace platform
