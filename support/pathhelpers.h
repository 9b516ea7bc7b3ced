// Path helpers on the program directory. The platform separator is '/', so
// "backslash" in the names stands for that separator. Paths are limited to
// kMaxPath - 1 bytes, as the program's path buffers are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace support {

inline constexpr std::size_t kMaxPath = 260;
inline constexpr char kPathSeparator = '/';

// Writes the running executable's directory, ending with the separator, into
// destination (at least kMaxPath bytes) and returns destination. The result is
// empty when the executable's path is unknown or its directory would not fit.
char* GetModuleDirectory(char* destination);

// The directory part of an executable's path, ending with the separator
// ("/opt/quorbel/Quorbel" -> "/opt/quorbel/", "/Quorbel" -> "/"); empty for a
// path without a directory.
std::string ProgramDirectoryOf(std::string_view executablePath);

// False for nullptr and for paths of kMaxPath bytes or more (without asking the
// file system); otherwise whether a file or directory of that name exists.
bool FileExists(const char* path);

// A non-empty path loses all trailing separators and gets exactly one; an
// empty path stays empty.
void AppendBackslash(std::string& path);

}  // namespace support
