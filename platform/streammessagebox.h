// A message box that does not wait for anyone: each message goes to a stream
// as "title: text" and counts as confirmed with OK. Used where no one can
// click, such as Quorbel --screenshot.
#pragma once

#include <iosfwd>

#include "platform/messageboxservice.h"

namespace platform {

class StreamMessageBox final : public MessageBoxService {
public:
    explicit StreamMessageBox(std::ostream& out) : m_out(out) {}

    int Show(QWidget* owner, std::string_view text, std::string_view title, MessageIcon icon) override;

private:
    std::ostream& m_out;
};

}  // namespace platform
