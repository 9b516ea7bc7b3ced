// Quorbel --convert IN OUT.bmp [--options TEXT]: reads IN as a bitmap file
// when it starts with "BM" or "BA" (with the option string), otherwise as a
// JPEG picture, and writes the picture as a bitmap file. Needs no display.
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

namespace app {

// Returns 0 on success, otherwise the bitmap status code (a JPEG picture that
// cannot be decoded gives 5), with a short German message on err. The output
// is written only once the input has been read; a write that fails removes
// the incomplete output file.
int RunConvertCommand(std::string_view input, std::string_view output,
                      std::optional<std::string_view> options, std::ostream& err);

}  // namespace app
