/*
 * Checks the rounding, clamping and text-reading helpers against tables of inputs, most of them at
 * ties, limits or malformed text.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(Numbers, RoundHalfEven) {
  // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; other values go to the nearest.
  const struct {
    double in, out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2}, {-2.5, -2},
               {207.5, 208}, {206.5, 206}, {12.49, 12}, {13.51, 14}, {-7.2, -7}};
  for (const auto& c : cases) EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
}

TEST(Numbers, WholeNumberConversionsRoundAndClamp) {
  EXPECT_EQ(to_int16(14.5), 14);
  EXPECT_EQ(to_int16(15.0), 15);
  EXPECT_EQ(to_int16(1e9), 32767);
  EXPECT_EQ(to_int16(-1e9), -32768);
  // Rounding alone would give 2147483648, one too many, so the limit is returned. A value that is
  // not a number becomes 0, as the last line checks.
  EXPECT_EQ(to_int32(2147483647.6), 2147483647);
  EXPECT_EQ(to_int32(-3e10), -2147483647 - 1);
  EXPECT_EQ(to_int32(0.0 / 0.0), 0);
}

TEST(Numbers, SingleRoundsOnce) {
  EXPECT_EQ(to_single(0.6), 0.60000002384185791015625f);
  // Shows that the result really lost precision and did not stay the double 0.6.
  EXPECT_NE(static_cast<double>(to_single(0.6)), 0.6);
}

TEST(Numbers, LeadingNumber) {
  // Blanks before the number are skipped and reading stops at the first character that does not
  // fit. By default a sign does not fit either, so "-5" gives 0.
  const struct {
    const char* text;
    double value;
  } cases[] = {{"", 0},        {"1234", 1234}, {" 1234", 1234}, {"  12.5", 12.5}, {"13.5x", 13.5},
               {":1234", 0},   {"abc", 0},     {"12abc", 12},   {".5", 0.5},      {".", 0},
               {"1234 99", 1234}, {"\t7", 7},  {"-5", 0}};
  for (const auto& c : cases) EXPECT_EQ(parse_leading_number(c.text), c.value) << '"' << c.text << '"';
}

// One sign is accepted, and it must stand directly before the digits: "--1" and "- 1" give 0.
TEST(Numbers, LeadingNumberWithSign) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"-5", -5}, {" -1", -1}, {"+2.5x", 2.5}, {"-", 0}, {"--1", 0}, {"- 1", 0}, {"7", 7}, {"x-1", 0}};
  for (const auto& c : cases) EXPECT_EQ(parse_leading_number(c.text, Sign::kRead), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace kestrova
