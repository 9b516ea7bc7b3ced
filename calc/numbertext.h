// Number text in and out for the instalment fields: locale-free fixed-point
// formatting, text-to-number conversion, and rounding by formatting and
// reading back. Output uses the user's decimal separator, input accepts both
// comma and point as the decimal mark and never groups thousands.
//
// Limits: a field's text is read up to 127 characters; formatted text must fit
// 127 characters and the text inside RoundTo 63. A value that is not finite or
// whose text would not fit formats as the empty string, and RoundTo returns NaN
// for it, so such results show as empty fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/textfield.h"

namespace calc {

inline constexpr std::size_t kFieldTextLimit = 127;
inline constexpr std::size_t kRoundTextLimit = 63;

// Fixed-point text of value with the given decimals and a point as the mark:
// the exact decimal expansion rounded half up to 17 significant digits, then
// half up (away from zero) at the last decimal. std::nullopt when the value is
// not finite or decimals is negative.
std::optional<std::string> FixedPointText(double value, int decimals);

// Reads the longest number at the start of text (leading white space, sign,
// digits with at most one point, exponent with e, E, d or D). Text that does not
// start with a number gives 0; a magnitude beyond the double range gives an infinity.
double TextToNumber(std::string_view text);

// value rounded to decimals by formatting and reading back; NaN when the text
// would not fit kRoundTextLimit characters or the value is not finite.
double RoundTo(double value, int decimals);

// Fixed-point text, with localise set the point replaced by the user's
// decimal separator; "" when the value is not finite or the text would exceed
// kFieldTextLimit characters.
std::string FormatNumber(double value, int decimals, bool localise);

// Formats with the user's decimal separator and sets the field's text.
void SetEditNumber(double value, int decimals, platform::TextField& field);

// Reads the field's text (up to kFieldTextLimit characters), commas taken as
// points, and returns it rounded to decimals.
double GetEditNumber(int decimals, const platform::TextField& field);

// The same reading applied to a text instead of a field.
double ReadEditText(int decimals, std::string_view text);

}  // namespace calc
