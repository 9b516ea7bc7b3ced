// The program's message box: a modal QMessageBox with an OK button.
#pragma once

#include "platform/messageboxservice.h"

namespace platform {

class WidgetMessageBox final : public MessageBoxService {
public:
    int Show(QWidget* owner, std::string_view text, std::string_view title, MessageIcon icon) override;
};

}  // namespace platform
