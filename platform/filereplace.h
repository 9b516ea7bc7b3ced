// Replacing a file's contents so that a crash or a full disk never leaves half
// a file: the new contents go to a temporary file in the same directory, which
// is flushed and then renamed over the old one. The directory is created when
// missing; a symbolic link is followed, so the file it points to is replaced.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

// Returns false, leaving any existing file untouched, when the contents could
// not be written. beforeRename runs between the write and the rename (a seam for
// tests that stop the process there).
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents,
                         const std::function<void()>& beforeRename = {});

}  // namespace platform
