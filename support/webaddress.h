// The one test for "may this address go to the user's browser": a web address
// with the http or https scheme (any letter case) and a host. Used before any
// address from a setting or a data file is handed to the shell, so a file
// path, a program or another scheme is never opened.
//
// Limits: a syntax check only; the host is not resolved. Addresses are bytes
// as the program keeps them (UTF-8 or the Windows code page).
#pragma once

#include <string_view>

namespace support {

// True for "http://host..." and "https://host...": the scheme, "://", then an
// authority with a non-empty host (user information before '@' and a port of
// digits after ':' are allowed). Never true for text holding a control
// character anywhere or white space in the authority.
bool IsWebAddress(std::string_view address);

}  // namespace support
