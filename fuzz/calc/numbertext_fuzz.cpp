// libFuzzer target for the number text conversions: an input is a byte of
// decimals (0..9), eight bytes of a double, then a text. Reading the text and
// formatting any double must stay inside their buffers and limits, and the
// format/read round trip holds: a formatted text of at most 15 significant
// digits reads back to a value that formats to the very same text.
//   build/fuzz/bin/numbertext_fuzz CORPUS
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/decimalseparator.h"
#include "calc/numbertext.h"

namespace {

int SignificantDigits(std::string_view text)
{
    int digits = 0;
    bool leading = true;
    for (const char c : text) {
        if (c < '0' || c > '9')
            continue;
        if (leading && c == '0')
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

void CheckFormatting(double value, int decimals)
{
    const std::string text = calc::FormatNumber(value, decimals, false);
    if (text.size() > calc::kFieldTextLimit)
        std::abort();
    if (text.empty()) {
        if (std::isfinite(value) && std::fabs(value) < 1e100)
            std::abort();
        return;
    }
    if (SignificantDigits(text) > 15)
        return;
    const double read = calc::TextToNumber(text);
    if (calc::FormatNumber(read, decimals, false) != text)
        std::abort();
    if (calc::ReadEditText(decimals, text) != read)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool separatorSet = [] {
        calc::SetDecimalSeparator(",");
        return true;
    }();
    (void)separatorSet;
    if (size < 9)
        return 0;
    const int decimals = data[0] % 10;
    double value = 0;
    std::memcpy(&value, data + 1, sizeof value);
    const std::string_view text(reinterpret_cast<const char*>(data + 9), size - 9);

    CheckFormatting(value, decimals);
    const double read = calc::TextToNumber(text);
    CheckFormatting(read, decimals);
    const double edited = calc::ReadEditText(decimals, text);
    if (std::isfinite(edited))
        CheckFormatting(edited, decimals);
    (void)calc::RoundTo(value, decimals);
    return 0;
}
