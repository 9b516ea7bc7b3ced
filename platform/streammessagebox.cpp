/*
 * Writes each message as one line to the stream and reports OK without waiting.
 */
#include "platform/streammessagebox.h"

#include <ostream>

namespace platform {

int StreamMessageBox::Show(QWidget*, std::string_view text, std::string_view title, MessageIcon)
{
    m_out << title << ": " << text << '\n';
    m_out.flush();
    return kMessageBoxOk;
}

}  // namespace platform
