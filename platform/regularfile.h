// Opening outside input for reading without being stalled by it. A named pipe
// opened the ordinary way blocks until a writer comes, and a read from a pipe
// or a device may never end; only regular files are read.
#pragma once

#include <string>

namespace platform {

// A descriptor for reading the regular file at path, opened without blocking
// and then switched back to ordinary (blocking) reads, close-on-exec; -1 when
// the path names no regular file (a pipe, a device, a directory), contains a
// NUL byte, or cannot be opened. The caller closes it.
int OpenRegularFileForReading(const std::string& path);

}  // namespace platform
