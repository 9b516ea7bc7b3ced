#include "platform/widgetmessagebox.h"

#include <QMessageBox>

#include "platform/windowcentring.h"
#include "platform/windowtext.h"

namespace platform {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

// A box whose owner is not on screen yet (the start-up messages come before
// the window appears) would open in the top-left corner: it is centred on the
// screen instead, once its size is known.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (parentWidget() == nullptr || !parentWidget()->isVisible())
            CentreInWorkArea(*this);
    }
};

}  // namespace

int WidgetMessageBox::Show(QWidget* owner, std::string_view text, std::string_view title, MessageIcon icon)
{
    CentredMessageBox box(BoxIcon(icon), DecodeWindowText(title), DecodeWindowText(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return kMessageBoxOk;
}

}  // namespace platform
