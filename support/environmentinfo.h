// CEnvironmentInfo: a snapshot of the program's surroundings, taken when the
// object is constructed and meant to be thrown away right after use: the
// program directory, the screen's size and colour depth, the program's
// instance handle and the user's date, decimal and time separators.
//
// m_szProgramDir is empty when the directory does not fit its kMaxPath
// bytes; m_strProgramDir holds the directory of any length.
// This platform has no Windows or system directory: m_strWindowsDir and
// m_strSystemDir are empty and m_bSystemDirFound is 0. A separator holds one
// character, which may be a multi-byte UTF-8 sequence; the locale's C/POSIX
// setting or none gives the defaults ".", "," and ",". Screen values are 0
// where no window system runs (platform/screenmetrics.h).
#pragma once

#include <cstddef>
#include <string>

#include "support/pathhelpers.h"

namespace support {

class CEnvironmentInfo {
public:
    // One character of up to four UTF-8 bytes and the terminator.
    static constexpr std::size_t kSeparatorSize = 5;

    CEnvironmentInfo();
    CEnvironmentInfo(const CEnvironmentInfo&) = delete;
    CEnvironmentInfo& operator=(const CEnvironmentInfo&) = delete;

    char m_szProgramDir[kMaxPath];
    int m_nScreenWidth;
    int m_nScreenHeight;
    int m_nColorDepth;
    const void* m_hInstance;
    std::string m_strSystemDir;
    std::string m_strWindowsDir;
    std::string m_strProgramDir;
    int m_bSystemDirFound;
    char m_szDateSep[kSeparatorSize];
    char m_szDecimalSep[kSeparatorSize];
    char m_szTimeSep[kSeparatorSize];
};

}  // namespace support
