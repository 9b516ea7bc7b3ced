/*
 * Fills the environment snapshot entirely in the constructor: the three locale separators, the
 * program directory in its string and fixed-buffer forms, and the screen metrics. Every separator
 * goes through one helper that puts in a default when the locale gives nothing or more bytes than
 * the buffer can hold with its terminator.
 */
#include "support/environmentinfo.h"

#include <cstring>
#include <string_view>

#include "platform/executablepath.h"
#include "platform/localesettings.h"
#include "platform/screenmetrics.h"

namespace support {
namespace {

void StoreSeparator(char (&destination)[CEnvironmentInfo::kSeparatorSize], std::string_view value,
                    std::string_view fallback)
{
    // An empty value takes the fallback first; a value of kSeparatorSize (5) bytes or more is also
    // replaced, so a 5-byte value gives the fallback, while a 4-byte UTF-8 character still fits
    // with its terminator.
    std::string_view chosen = value.empty() ? fallback : value;
    if (chosen.size() >= CEnvironmentInfo::kSeparatorSize)
        chosen = fallback;
    std::memcpy(destination, chosen.data(), chosen.size());
    destination[chosen.size()] = '\0';
}

}  // namespace

CEnvironmentInfo::CEnvironmentInfo()
    : m_szProgramDir{},
      m_nScreenWidth(0),
      m_nScreenHeight(0),
      m_nColorDepth(0),
      m_hInstance(platform::ProgramInstanceHandle()),
      m_bSystemDirFound(0),
      m_szDateSep{},
      m_szDecimalSep{},
      m_szTimeSep{}
{
    StoreSeparator(m_szDateSep, platform::LocaleDateSeparator(), ".");
    StoreSeparator(m_szDecimalSep, platform::LocaleDecimalSeparator(), ",");
    StoreSeparator(m_szTimeSep, platform::LocaleTimeSeparator(), ",");

    // The string holds a directory of any length and is what the program reads
    // its files from; the fixed buffer gets it only below kMaxPath bytes.
    m_strProgramDir = ModuleDirectory();
    // The size + 1 bytes copied include the terminator, so a 259-byte directory fits and a
    // 260-byte one leaves the zero-initialised buffer empty.
    if (m_strProgramDir.size() < kMaxPath)
        std::memcpy(m_szProgramDir, m_strProgramDir.c_str(), m_strProgramDir.size() + 1);

    const platform::ScreenMetrics screen = platform::QueryScreenMetrics();
    m_nScreenWidth = screen.width;
    m_nScreenHeight = screen.height;
    m_nColorDepth = screen.colorDepth;
}

}  // namespace support
