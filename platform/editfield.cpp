#include "platform/editfield.h"

#include "platform/windowtext.h"

namespace platform {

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
    // One notification per assignment, whether or not the text changed.
    emit changed();
}

void EditField::OnTextChanged()
{
    if (!m_assigning)
        emit changed();
}

}  // namespace platform
