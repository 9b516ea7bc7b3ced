// A single-line edit field that raises changed() the way the dialog's edit
// controls do: once for every programmatic text assignment, even when the text
// stays the same, and once for every edit by the user. A bare textChanged
// misses the first case, and the calculator relies on it at start-up.
//
// The field keeps the bytes it was given: while the text on screen is still
// what they decode to (platform/windowtext.h), GetWindowText returns exactly
// those bytes; after an edit it returns the screen text as UTF-8.
//
// A text the program assigns is shown from its start (QLineEdit would scroll
// to its end), also when the focus selects it, and a text wider than the field
// is shown whole in the tooltip.
#pragma once

#include <QLineEdit>

#include <string>

#include "platform/textfield.h"

namespace platform {

class EditField : public QLineEdit, public TextField {
    Q_OBJECT

public:
    explicit EditField(QWidget* parent = nullptr);

    std::string GetWindowText() const override;
    void SetWindowText(const std::string& text) override;

    // The width in pixels in which the field draws its text: inside the frame
    // and the line edit's own margins.
    int VisibleTextWidth() const;

signals:
    void changed();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void OnTextChanged();
    void UpdateOverflowTip();

    std::string m_rawText;
    QString m_assignedText;
    bool m_assigning = false;
};

}  // namespace platform
