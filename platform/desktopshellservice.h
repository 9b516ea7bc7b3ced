// The shell service of the running program: hands the "open" verb to the
// desktop (QDesktopServices::openUrl), which starts the user's browser for a
// web address. It checks nothing about the address: callers decide what may
// be opened. Other verbs are not supported.
#pragma once

#include "platform/shellservice.h"

namespace platform {

class DesktopShellService final : public ShellService {
public:
    std::uint32_t Execute(const ShellOpenRequest& request) override;

    // The one instance that controls use unless a test gives them another.
    static DesktopShellService& Instance();
};

}  // namespace platform
