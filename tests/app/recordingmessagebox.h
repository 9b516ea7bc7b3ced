// A message box for tests: records every message and confirms it with OK at once.
#pragma once

#include <string>
#include <vector>

#include "platform/messageboxservice.h"

struct RecordedMessage {
    std::string text;
    std::string title;
    platform::MessageIcon icon;
};

class RecordingMessageBox final : public platform::MessageBoxService {
public:
    int Show(QWidget*, std::string_view text, std::string_view title, platform::MessageIcon icon) override
    {
        messages.push_back({std::string(text), std::string(title), icon});
        return platform::kMessageBoxOk;
    }

    std::vector<RecordedMessage> messages;
};
