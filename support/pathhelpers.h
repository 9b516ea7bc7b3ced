// Path helpers on the program directory. The platform separator is '/', so
// "backslash" in the names stands for that separator. The helpers that work
// with fixed buffers limit paths to kMaxPath - 1 bytes; ModuleDirectory and
// AbsolutePathExists take any length the system allows.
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

// The running executable's directory, ending with the separator, of any
// length; empty when the system does not tell the executable's path.
std::string ModuleDirectory();

// The directory part of an executable's path, ending with the separator
// ("/opt/quorbel/Quorbel" -> "/opt/quorbel/", "/Quorbel" -> "/"); empty for a
// path without a directory.
std::string ProgramDirectoryOf(std::string_view executablePath);

// False for nullptr and for paths of kMaxPath bytes or more (without asking the
// file system); otherwise whether a file or directory of that name exists.
bool FileExists(const char* path);

// Whether a file or directory exists at an absolute path of any length. A
// relative path (also the empty one, what an unknown program directory gives)
// is false: it would be looked up in the working directory.
bool AbsolutePathExists(const std::string& path);

// A non-empty path loses all trailing separators and gets exactly one; an
// empty path stays empty.
void AppendBackslash(std::string& path);

}  // namespace support
