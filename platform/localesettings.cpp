#include "platform/localesettings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// The locale name that the C library would pick for the category, or "" when
// the user has set nothing or only the C/POSIX locale.
std::string UserLocaleName(const char* categoryVariable)
{
    for (const char* var : {"LC_ALL", categoryVariable, "LANG"}) {
        const char* value = std::getenv(var);
        if (value == nullptr || *value == '\0')
            continue;
        std::string_view name(value);
        if (name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("POSIX."))
            return {};
        return std::string(name);
    }
    return {};
}

std::string FirstCharacter(std::string_view text)
{
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    if (length > text.size())
        return {};
    return std::string(text.substr(0, length));
}

// Reads one langinfo item of a named locale; "" when the locale is not installed.
std::string LangInfo(const char* categoryVariable, int categoryMask, nl_item item)
{
    const std::string name = UserLocaleName(categoryVariable);
    if (name.empty())
        return {};
    locale_t loc = newlocale(categoryMask, name.c_str(), static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        return {};
    std::string value = nl_langinfo_l(item, loc);
    freelocale(loc);
    return value;
}

// The first literal character of a strftime format that separates two fields.
// Composite conversions stand for fields with their own separators: %T and %R
// for %H:%M:%S and %H:%M, %D for %m/%d/%y, %F for %Y-%m-%d, and %r for the
// locale's 12-hour format, given as twelveHourFormat.
std::string FormatSeparator(std::string_view format, std::string_view twelveHourFormat = {})
{
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%') {
            ++i;
            // Skip flags and modifiers such as %-d or %Ey.
            while (i < format.size() && (format[i] == '-' || format[i] == '_' || format[i] == '0'
                                         || format[i] == '^' || format[i] == '#' || format[i] == 'E'
                                         || format[i] == 'O'))
                ++i;
            if (i >= format.size())
                break;
            switch (format[i]) {
            case 'T':
            case 'R':
                return ":";
            case 'D':
                return "/";
            case 'F':
                return "-";
            case 'r':
                if (!twelveHourFormat.empty())
                    return FormatSeparator(twelveHourFormat);
                break;
            default:
                break;
            }
            continue;
        }
        if (format[i] != ' ')
            return FirstCharacter(format.substr(i));
    }
    return {};
}

}  // namespace

std::string LocaleDecimalSeparator()
{
    return FirstCharacter(LangInfo("LC_NUMERIC", LC_NUMERIC_MASK, RADIXCHAR));
}

std::string LocaleDateSeparator()
{
    return FormatSeparator(LangInfo("LC_TIME", LC_TIME_MASK, D_FMT));
}

std::string LocaleTimeSeparator()
{
    return FormatSeparator(LangInfo("LC_TIME", LC_TIME_MASK, T_FMT), LangInfo("LC_TIME", LC_TIME_MASK, T_FMT_AMPM));
}

}  // namespace platform
