// Number conversions shared by every module: the program's arithmetic is done
// in double precision, stored fields are single precision, and conversions to
// whole numbers round half to even.
#pragma once

#include <cstdint>
#include <string_view>

namespace kestrova {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double round_half_even(double value);

// A whole-number conversion into 16 or 32 bits. Values outside the range are
// clamped, since an out-of-range conversion would otherwise be undefined.
std::int16_t to_int16(double value);
std::int32_t to_int32(double value);

// The value as a single-precision field holds it: rounded once, to nearest.
inline float to_single(double value) { return static_cast<float>(value); }

// Whether a leading number may carry a sign. The window handle of the command
// line is read without one (a sign reads as 0); a registry setting with one.
enum class Sign { kRefused, kRead };

// The decimal number, with an optional fraction, at the start of the text after
// any leading blanks; 0 when none stands there ("1234abc" -> 1234, ":1" -> 0).
// With Sign::kRead a '+' or '-' may stand right before the digits ("-1" -> -1).
double parse_leading_number(std::string_view text, Sign sign = Sign::kRefused);

}  // namespace kestrova
