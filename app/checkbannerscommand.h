// Quorbel --check-banners [DIR]: a report for whoever maintains the banners.
// Reads DIR's "banner1.txt" exactly as the window does and prints, for each
// line, whether it is a banner (picture, address, caption, display time, and
// whether the picture exists and decodes, with its size) or why it is
// skipped; then the state of the default banner. Needs no display.
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

namespace app {

inline constexpr int kExitBannersUnusable = 1;

// directory: where the list and pictures lie; nullopt means the program
// directory. Returns 0 when the list was read and every banner line is
// usable (its picture decodes and its address is a web address the click
// opens), kExitBannersUnusable otherwise, also when there is no list to read.
int RunCheckBannersCommand(std::optional<std::string_view> directory, std::ostream& out);

}  // namespace app
