// The modal message box as a service, so that the dialog can be driven in tests
// (a recorder) and in --screenshot (messages to the error stream) without a
// blocking window. The program uses platform/widgetmessagebox.h.
#pragma once

#include <string_view>

class QWidget;

namespace platform {

enum class MessageIcon { Information, Warning, Error };

// The button that closed the box; every box here has just an OK button.
inline constexpr int kMessageBoxOk = 1;

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;

    // Shows text (UTF-8 or Windows-1252 bytes) titled title with an OK button,
    // owned by owner (may be null), and returns the button that closed it.
    virtual int Show(QWidget* owner, std::string_view text, std::string_view title, MessageIcon icon) = 0;
};

}  // namespace platform
