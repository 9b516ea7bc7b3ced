// A shell for tests: records the address of every open request and reports
// success, so no test ever starts a browser.
#pragma once

#include <string>
#include <vector>

#include "platform/shellservice.h"

class RecordingShell final : public platform::ShellService {
public:
    std::vector<std::string> opened;
    std::uint32_t Execute(const platform::ShellOpenRequest& request) override
    {
        opened.push_back(request.file);
        return platform::kShellSuccess;
    }
};
