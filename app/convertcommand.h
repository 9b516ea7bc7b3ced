// Quorbel --convert IN OUT.bmp [--options TEXT] [--memory-limit MIB]: reads IN
// as a bitmap file when it starts with "BM" or "BA" (with the option string),
// otherwise as a JPEG picture, and writes the picture as a bitmap file. Needs
// no display. Only a regular file is read.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "image/picturelimits.h"

namespace app {

// Returns 0 on success, otherwise the bitmap status code (a JPEG picture that
// cannot be decoded gives 5, one beyond the limit 1), with a short German
// message on err. blockLimit is the largest picture block in bytes (0: no
// limit). The output is written only once the input has been read; a write
// that fails removes the incomplete output file.
int RunConvertCommand(std::string_view input, std::string_view output,
                      std::optional<std::string_view> options, std::ostream& err,
                      std::uint64_t blockLimit = image::kDefaultBlockLimit);

// The block limit in bytes for the text of --memory-limit: a whole number of
// MiB, 0 for no limit; values above 4096 MiB (no block can be larger) act as
// no limit. No value for anything else.
std::optional<std::uint64_t> ParseMemoryLimit(std::string_view mebibytes);

}  // namespace app
