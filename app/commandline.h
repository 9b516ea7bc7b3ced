// The command-line modes of Quorbel that run without a window: --calc,
// --help and --version (and further modes registered in commandline.cpp).
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace app {

// Runs the mode that the arguments (without the program name) name and returns
// its exit code, or std::nullopt when they ask for the window.
std::optional<int> RunCommandLineMode(std::span<const std::string_view> args, std::istream& in,
                                      std::ostream& out, std::ostream& err);

}  // namespace app
