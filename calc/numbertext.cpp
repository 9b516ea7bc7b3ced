#include "calc/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "calc/decimalseparator.h"

namespace calc {
namespace {

constexpr int kSignificantDigits = 17;
// More decimals than any double needs (at most 767 significant digits), so the
// scientific text below is the exact decimal expansion, never rounded.
constexpr int kExactPrecision = 780;
constexpr int kMaxDecimals = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Increments a string of decimal digits in place; returns true on a carry out of the first digit.
bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

std::optional<std::string> FixedPointText(double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > kMaxDecimals)
        return std::nullopt;

    std::array<char, kExactPrecision + 16> exact{};
    const auto conv = std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value),
                                    std::chars_format::scientific, kExactPrecision);
    if (conv.ec != std::errc())
        return std::nullopt;
    const std::string_view text(exact.data(), static_cast<std::size_t>(conv.ptr - exact.data()));
    const std::size_t ePos = text.find('e');
    // text is "d.ddd...e±XX": all significant digits, then the power of ten of the first.
    std::string digits;
    digits.reserve(ePos);
    digits += text[0];
    digits.append(text.substr(2, ePos - 2));
    int exponent = 0;
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

    // Step one: 17 significant digits, the 18th rounding half up on the magnitude.
    std::string significant = digits.substr(0, kSignificantDigits);
    if (digits[kSignificantDigits] >= '5' && IncrementDigits(significant)) {
        significant.insert(significant.begin(), '1');
        significant.pop_back();
        ++exponent;
    }

    // Step two: the digits from the highest integer place down to 10^-decimals,
    // rounded half up at the first dropped place. Digits past the 17th are zeros.
    auto digitAt = [&](int place) {
        const int index = exponent - place;
        return index >= 0 && index < kSignificantDigits ? significant[static_cast<std::size_t>(index)] : '0';
    };
    const int highest = std::max(exponent, 0);
    std::string out;
    out.reserve(static_cast<std::size_t>(highest + decimals + 2));
    for (int place = highest; place >= -decimals; --place)
        out += digitAt(place);
    if (digitAt(-decimals - 1) >= '5' && IncrementDigits(out))
        out.insert(out.begin(), '1');

    std::size_t integerDigits = out.size() - static_cast<std::size_t>(decimals);
    const std::size_t leadingZeros = std::min(out.find_first_not_of('0'), integerDigits - 1);
    out.erase(0, leadingZeros);
    integerDigits -= leadingZeros;
    if (decimals > 0)
        out.insert(integerDigits, 1, '.');
    // The sign follows the value's sign bit, so a value that rounds to zero from
    // below keeps its minus sign (-0.001 with 2 decimals is -0.00).
    if (std::signbit(value))
        out.insert(out.begin(), '-');
    return out;
}

double TextToNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::string_view intDigits = text.substr(intStart, i - intStart);
    std::string_view fracDigits;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    if (intDigits.empty() && fracDigits.empty())
        return 0.0;

    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            // Saturate: any exponent this large is far outside the double range already.
            constexpr long kExponentCap = 100000000;
            for (; j < text.size() && IsDigit(text[j]); ++j)
                exponent = std::min(exponent * 10 + (text[j] - '0'), kExponentCap);
            if (expNegative)
                exponent = -exponent;
        }
    }

    std::string normal;
    normal.reserve(intDigits.size() + fracDigits.size() + 16);
    normal.append(intDigits.empty() ? std::string_view("0") : intDigits);
    normal += '.';
    normal.append(fracDigits.empty() ? std::string_view("0") : fracDigits);
    normal += 'e';
    normal += std::to_string(exponent);

    double magnitude = 0.0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow or underflow: the power of ten of the first non-zero digit decides.
        long firstPlace = 0;
        const std::size_t nz = intDigits.find_first_not_of('0');
        if (nz != std::string_view::npos)
            firstPlace = static_cast<long>(intDigits.size() - nz) - 1;
        else
            firstPlace = -static_cast<long>(fracDigits.find_first_not_of('0')) - 1;
        magnitude = firstPlace + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

double RoundTo(double value, int decimals)
{
    const auto text = FixedPointText(value, decimals);
    if (!text || text->size() > kRoundTextLimit)
        return std::numeric_limits<double>::quiet_NaN();
    return TextToNumber(*text);
}

std::string FormatNumber(double value, int decimals, bool localise)
{
    auto text = FixedPointText(value, decimals);
    if (!text || text->size() > kFieldTextLimit)
        return {};
    if (localise) {
        const std::size_t point = text->find('.');
        if (point != std::string::npos)
            text->replace(point, 1, DecimalSeparator());
    }
    return *text;
}

void SetEditNumber(double value, int decimals, platform::TextField& field)
{
    field.SetWindowText(FormatNumber(value, decimals, true));
}

double ReadEditText(int decimals, std::string_view text)
{
    std::string number(text.substr(0, kFieldTextLimit));
    std::replace(number.begin(), number.end(), ',', '.');
    return RoundTo(TextToNumber(number), decimals);
}

double GetEditNumber(int decimals, const platform::TextField& field)
{
    return ReadEditText(decimals, field.GetWindowText());
}

}  // namespace calc
