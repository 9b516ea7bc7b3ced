// The user's number and date separators, taken from the C library's locale
// settings (LC_ALL, LC_NUMERIC / LC_TIME, LANG) without touching the process
// locale. The C or POSIX locale, or none at all, counts as "not set": the
// functions then return an empty string and the caller applies its default.
#pragma once

#include <string>

namespace platform {

// The first character (one UTF-8 sequence) of the locale's decimal mark.
std::string LocaleDecimalSeparator();

// The first separator character of the locale's short date format ("%d.%m.%Y" -> ".").
std::string LocaleDateSeparator();

// The first separator character of the locale's time format ("%H:%M:%S" -> ":").
std::string LocaleTimeSeparator();

}  // namespace platform
