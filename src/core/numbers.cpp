/*
 * Converts doubles to 16- and 32-bit whole numbers and reads a decimal number from the start of a
 * text. Neither path reports a failure: NaN and text without digits give 0, and values out of
 * range come back as the nearest limit.
 */
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kestrova {

double round_half_even(double value) {
  // nearbyint rounds in the current rounding mode, which is to-nearest-even.
  return std::nearbyint(value);
}

namespace {
template <typename Int>
Int clamp_round(double value) {
  // NaN compares false with both limits below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  const double r = round_half_even(value);
  // Compared as doubles, which hold both limits exactly: for 16 bits, 32767.5 rounds to 32768 and
  // returns 32767.
  if (r <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (r >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(r);
}
}  // namespace

std::int16_t to_int16(double value) { return clamp_round<std::int16_t>(value); }
std::int32_t to_int32(double value) { return clamp_round<std::int32_t>(value); }

double parse_leading_number(std::string_view text, Sign sign) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (sign == Sign::kRead && i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  std::size_t end = i;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  // Digits are optional on either side of the point: ".5" gives 0.5 and "5." gives 5. An exponent
  // is not taken in, so "1e5" gives 1.
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  }
  double value = 0;
  // from_chars reads exactly the digits found; "." alone or nothing leaves 0.
  std::from_chars(text.data() + i, text.data() + end, value);
  return negative ? -value : value;
}

}  // namespace kestrova
