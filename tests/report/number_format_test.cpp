/*
 * Checks FormatNumber against fixed texts for each pattern. A parameterized suite runs every Case
 * through ShapeOf with a point separator, and two single tests cover the largest double and other
 * separators. The cases show three rules: rounding to the pattern's decimals works on the value's
 * fifteen-significant-digit form, halves of that form go away from zero, and a result that rounds
 * to zero loses its minus sign.
 */
#include "report/number_format.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace dorvex {
namespace {

// One expectation: the value, the pattern that ShapeOf reads, and the exact text FormatNumber must
// give with a point separator.
struct Case {
  double value;
  std::string_view pattern;
  const char* expected;
};

class FormatNumberCases : public testing::TestWithParam<Case> {};

TEST_P(FormatNumberCases, RendersTheExactText) {
  const Case& c = GetParam();
  // PrintToString shows the value in full, so a failure names the exact double rather than a
  // rounded one.
  EXPECT_EQ(FormatNumber(c.value, ShapeOf(c.pattern), "."), c.expected)
      << testing::PrintToString(c.value) << " with " << c.pattern;
}

// 123456789.123456789 keeps only its fifteen significant digits, 123456789123457, so the last two
// of the eight decimals are padding zeros: 123456789.12345700.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberCases,
    testing::Values(Case{12, kTwoDecimals, "12.00"}, Case{0.5, kTwoDecimals, "0.50"},
                    Case{0.5, kTwoDecimalsNoLeadingZero, ".50"},
                    Case{7.0000000000000036, kTwoDecimalsNoLeadingZero, "7.00"},
                    Case{6.000000000000021, kTwoDecimalsNoLeadingZero, "6.00"},
                    Case{0.123456789, kEightDecimals, "0.12345679"},
                    Case{93.07148819443934, kEightDecimalsNoLeadingZero, "93.07148819"},
                    Case{40, kEightDecimalsNoLeadingZero, "40.00000000"},
                    Case{0.000000001, kEightDecimals, "0.00000000"},
                    Case{0.000000005, kEightDecimals, "0.00000001"},
                    Case{123456789.123456789, kEightDecimalsNoLeadingZero, "123456789.12345700"},
                    Case{0.999999996, kEightDecimals, "1.00000000"},
                    Case{-0.25, kEightDecimals, "-0.25000000"}, Case{0, kTwoDecimals, "0.00"},
                    Case{0, kEightDecimalsNoLeadingZero, ".00000000"},
                    // Halves go away from zero on the 15-digit form, not on the binary
                    // value: 2.675 is stored just below the half, yet rounds up.
                    Case{2.675, kTwoDecimals, "2.68"}, Case{-2.675, kTwoDecimals, "-2.68"},
                    Case{0.125, kTwoDecimals, "0.13"}, Case{9.995, kTwoDecimals, "10.00"},
                    Case{99.999999995, kEightDecimalsNoLeadingZero, "100.00000000"},
                    // A tie of the binary value at the 15th digit goes to the even digit,
                    // as a correctly rounded conversion does.
                    Case{1234567890123455, kTwoDecimalsNoLeadingZero, "1234567890123460.00"},
                    Case{1234567890123445, kTwoDecimalsNoLeadingZero, "1234567890123440.00"},
                    // A value that rounds to zero carries no sign.
                    Case{-0.000000001, kEightDecimals, "0.00000000"},
                    Case{-0.0, kTwoDecimals, "0.00"},
                    Case{-0.004, kTwoDecimalsNoLeadingZero, ".00"},
                    Case{std::numeric_limits<double>::denorm_min(), kEightDecimals, "0.00000000"},
                    Case{1e20, kTwoDecimalsNoLeadingZero, "100000000000000000000.00"},
                    Case{-123.456, kTwoDecimalsNoLeadingZero, "-123.46"}));

// Only fifteen significant digits are kept, so the 309-digit integer part of the largest double
// becomes 179769313486232 followed by 294 zeros, with none cut off.
TEST(FormatNumber, LargestDoubleHasAllItsIntegerDigits) {
  const std::string text =
      FormatNumber(std::numeric_limits<double>::max(), ShapeOf(kEightDecimalsNoLeadingZero), ".");
  EXPECT_EQ(text, "179769313486232" + std::string(294, '0') + ".00000000");
}

// The given separator is written in place of the point, including a multibyte UTF-8 one, and the
// no-leading-zero pattern still drops the zero before it.
TEST(FormatNumber, WritesTheUsersDecimalSeparator) {
  EXPECT_EQ(FormatNumber(12, ShapeOf(kTwoDecimals), ","), "12,00");
  EXPECT_EQ(FormatNumber(0.5, ShapeOf(kEightDecimalsNoLeadingZero), ","), ",50000000");
  EXPECT_EQ(FormatNumber(3.25, ShapeOf(kTwoDecimals), "\u066B"), "3\u066B25");
}

}  // namespace
}  // namespace dorvex
