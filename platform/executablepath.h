// The running executable as the operating system reports it: its full path
// (from /proc/self/exe, symbolic links resolved) and its load address, which
// stands in for the program's instance handle.
#pragma once

#include <string>

namespace platform {

// The executable's full path; "" when the system does not tell it.
std::string ExecutablePath();

// The base name of the executable without directory ("Quorbel"); "" when unknown.
std::string ExecutableBaseName();

// The load address of the executable that contains this code; nullptr when unknown.
const void* ProgramInstanceHandle();

}  // namespace platform
