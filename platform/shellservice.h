// Opening a document or address with the user's default program (the shell's
// "open" verb) behind an interface: the program uses DesktopShellService, tests
// a recorder. The outcome is a system-style error code, 0 for success.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace platform {

inline constexpr std::uint32_t kShellSuccess = 0;
inline constexpr std::uint32_t kShellFileNotFound = 2;
inline constexpr std::uint32_t kShellAccessDenied = 5;
inline constexpr std::uint32_t kShellNoAssociation = 1155;

inline constexpr int kShowNormal = 1;

// What to open and how; file is bytes as the program keeps its texts.
struct ShellOpenRequest {
    QWidget* owner = nullptr;
    std::string verb;
    std::string file;
    int showCommand = kShowNormal;
};

class ShellService {
public:
    virtual ~ShellService() = default;
    // Returns kShellSuccess or the reason the request could not be carried out.
    virtual std::uint32_t Execute(const ShellOpenRequest& request) = 0;
};

}  // namespace platform
