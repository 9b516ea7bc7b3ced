#include "platform/widgetmessagebox.h"

#include <QMessageBox>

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

}  // namespace

int WidgetMessageBox::Show(QWidget* owner, std::string_view text, std::string_view title, MessageIcon icon)
{
    QMessageBox box(BoxIcon(icon), DecodeWindowText(title), DecodeWindowText(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return kMessageBoxOk;
}

}  // namespace platform
