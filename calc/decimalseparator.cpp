#include "calc/decimalseparator.h"

#include <utility>

#include "platform/localesettings.h"

namespace calc {
namespace {

std::string& Cache()
{
    static std::string separator;
    return separator;
}

}  // namespace

const std::string& DecimalSeparator()
{
    std::string& cached = Cache();
    // Read again only while the setting yields nothing; the default is not cached.
    if (cached.empty()) {
        cached = platform::LocaleDecimalSeparator();
        if (cached.empty()) {
            static const std::string kDefault = ",";
            return kDefault;
        }
    }
    return cached;
}

void SetDecimalSeparator(std::string separator)
{
    Cache() = std::move(separator);
}

}  // namespace calc
