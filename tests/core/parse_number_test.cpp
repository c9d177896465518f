/*
 * Specifies the number grammar of ParseNumber, and the diagnostics ParseInput adds, through tables
 * of accepted and rejected texts. ParseNumber takes a text and a decimal separator, which may be
 * several bytes long. It refuses lone signs, grouping, inner or non-ASCII whitespace, special
 * values, hex and full-width digits as Conversion errors, reports magnitudes beyond the double
 * range as Overflow, and flushes values below the smallest subnormal to a signed zero. ParseInput
 * adds the failing field and, for conversion failures only, hints at a swapped separator or
 * full-width digits.
 */
#include "core/parse_number.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace dorvex {
namespace {

struct Accepted {
  const char* text;
  const char* separator;
  double value;
};

class ParseNumberAccepts : public testing::TestWithParam<Accepted> {};

// EXPECT_EQ demands exact equality, so each expected value must be the correctly rounded double
// and not a neighbour.
TEST_P(ParseNumberAccepts, ConvertsExactly) {
  const Accepted& c = GetParam();
  EXPECT_EQ(ParseNumber(c.text, c.separator), c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseNumberAccepts,
    testing::Values(Accepted{"4.7E-9", ".", 4.7e-9}, Accepted{"4,7E-9", ",", 4.7e-9},
                    Accepted{"0.001", ".", 0.001}, Accepted{"12", ".", 12},
                    Accepted{"  6  ", ".", 6}, Accepted{"+1.5", ".", 1.5},
                    Accepted{"-0.25", ".", -0.25}, Accepted{".5", ".", 0.5}, Accepted{"5.", ".", 5},
                    Accepted{"1e3", ".", 1000}, Accepted{"1E+3", ".", 1000},
                    Accepted{"2.5e-1", ".", 0.25}, Accepted{"0.1", ".", 0.1},
                    // Correct rounding where a naive digit-by-digit sum would drift.
                    Accepted{"2.2250738585072014e-308", ".", std::numeric_limits<double>::min()},
                    Accepted{"1.7976931348623157e308", ".", std::numeric_limits<double>::max()},
                    Accepted{"4.9e-324", ".", std::numeric_limits<double>::denorm_min()},
                    Accepted{"1e-320", ".", 1e-320},
                    // A separator of more than one byte, as some locales have.
                    Accepted{"3\u066B25", "\u066B", 3.25}));

struct Rejected {
  const char* text;
  const char* separator;
};

class ParseNumberRejects : public testing::TestWithParam<Rejected> {};

TEST_P(ParseNumberRejects, AsConversionError) {
  const Rejected& c = GetParam();
  // FAIL inside the try records a text that was wrongly accepted; a RunError of another kind is
  // caught and judged by the kind check below.
  try {
    ParseNumber(c.text, c.separator);
    FAIL() << "accepted '" << c.text << "'";
  } catch (const RunError& error) {
    EXPECT_EQ(error.Kind(), RunErrorKind::Conversion) << c.text;
  }
}

// Leading and trailing spaces are allowed, but a tab, a newline or an ideographic space is not. A
// dot is no separator when a comma is asked for.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseNumberRejects,
    testing::Values(Rejected{"", "."}, Rejected{"   ", "."}, Rejected{".", "."}, Rejected{"-", "."},
                    Rejected{"1.2.3", "."}, Rejected{"1,000", "."}, Rejected{"1 000", "."},
                    Rejected{"0.001", ","}, Rejected{"12x", "."}, Rejected{"inf", "."},
                    Rejected{"nan", "."}, Rejected{"infinity", "."}, Rejected{"0x1p3", "."},
                    Rejected{"1e", "."}, Rejected{"1e+", "."}, Rejected{"e5", "."},
                    Rejected{"+-1", "."}, Rejected{"\t1", "."}, Rejected{"1\n", "."},
                    Rejected{"\u30001", "."}, Rejected{"１", "."}, Rejected{"1_000", "."}));

TEST(ParseNumber, BeyondTheDoubleRangeIsOverflow) {
  // 1.8e308 rounds past the largest double, and 100000e304 overflows even though its exponent
  // alone fits. An exponent far beyond any integer type still yields Overflow and not a conversion
  // error.
  for (const char* text : {"1e309", "-1e309", "1.8e308", "1e999999999999999999999", "100000e304"}) {
    try {
      ParseNumber(text, ".");
      FAIL() << "accepted " << text;
    } catch (const RunError& error) {
      EXPECT_EQ(error.Kind(), RunErrorKind::Overflow) << text;
    }
  }
}

TEST(ParseNumber, BelowTheSmallestSubnormalIsZeroNotAnError) {
  EXPECT_EQ(ParseNumber("1e-400", "."), 0.0);
  EXPECT_EQ(ParseNumber("0.00001e-320", "."), 0.0);
  // The sign of a negative value that underflows is kept, as signbit shows.
  EXPECT_TRUE(std::signbit(ParseNumber("-1e-999999999999", ".")));
  // A zero mantissa gives zero whatever its exponent, without any Overflow.
  EXPECT_EQ(ParseNumber("0e999999", "."), 0.0);
}

TEST(ParseInput, NamesTheFieldThatFailed) {
  try {
    ParseInput("abc", ".", InputField::PhMax);
    FAIL();
  } catch (const RunError& error) {
    EXPECT_EQ(error.Kind(), RunErrorKind::Conversion);
    EXPECT_EQ(error.Field(), InputField::PhMax);
  }
}

struct SeparatorSlip {
  const char* text;
  const char* separator;
  const char* expected;  // the hint, empty where there is none
};

class ParseInputSeparatorHint : public testing::TestWithParam<SeparatorSlip> {};

// A number typed with the other decimal separator names the one the settings
// expect; a text that is no number either way carries no hint.
TEST_P(ParseInputSeparatorHint, NamesTheExpectedSeparatorOnlyForASlip) {
  const SeparatorSlip& c = GetParam();
  try {
    ParseInput(c.text, c.separator, InputField::TotalCarbonate);
    FAIL() << "accepted '" << c.text << "'";
  } catch (const RunError& error) {
    EXPECT_EQ(error.Kind(), RunErrorKind::Conversion) << c.text;
    EXPECT_EQ(error.Field(), InputField::TotalCarbonate) << c.text;
    EXPECT_EQ(error.ExpectedSeparator(), c.expected) << c.text;
  }
}

// The hint is the configured separator string itself, the multi-byte one included; for 0.001 with
// a comma expected, the hint is the comma.
INSTANTIATE_TEST_SUITE_P(
    Slips, ParseInputSeparatorHint,
    testing::Values(SeparatorSlip{"0.001", ",", ","}, SeparatorSlip{"4,7E-9", ".", "."},
                    SeparatorSlip{"3.25", "\u066B", "\u066B"}, SeparatorSlip{"abc", ",", ""},
                    SeparatorSlip{"1.000,5", ",", ""}, SeparatorSlip{"1,2,3", ".", ""},
                    SeparatorSlip{"   ", ".", ""}));

// Digits and points as a Japanese input method types them by default: the
// text is refused, with a hint to type half-width ones; texts without them
// carry no such hint.
TEST(ParseInput, FullWidthDigitsOrPointCarryAHint) {
  struct Case {
    const char* text;
    bool hint;
  };
  // A single full-width digit, point or comma sets the hint even among ASCII characters, as in
  // 4.7E-９; an ideographic space or a full-width letter does not.
  for (const Case& c : {Case{"\uFF10\uFF0E\uFF10\uFF10\uFF11", true},  // ０．００１
                        Case{"0\uFF0E001", true}, Case{"4.7E-\uFF19", true}, Case{"1\uFF0C5", true},
                        Case{"abc", false},
                        Case{"\u3000"
                             "1",
                             false},
                        Case{"\uFF21", false}}) {
    try {
      ParseInput(c.text, ".", InputField::Ksp);
      FAIL() << "accepted '" << c.text << "'";
    } catch (const RunError& error) {
      EXPECT_EQ(error.Kind(), RunErrorKind::Conversion) << c.text;
      EXPECT_EQ(error.Field(), InputField::Ksp) << c.text;
      EXPECT_EQ(error.FullWidthDigits(), c.hint) << c.text;
    }
  }
}

TEST(ParseInput, OverflowCarriesNoSeparatorHint) {
  try {
    // 1e999 is well formed under either separator and fails only by its size, so no separator is
    // named.
    ParseInput("1e999", ",", InputField::TotalCalcium);
    FAIL();
  } catch (const RunError& error) {
    EXPECT_EQ(error.Kind(), RunErrorKind::Overflow);
    EXPECT_EQ(error.ExpectedSeparator(), "");
  }
}

TEST(ParseNumber, LongTextsAreReadWhole) {
  const std::string zeros(100000, '0');
  EXPECT_EQ(ParseNumber(zeros + "1.5", "."), 1.5);
  // The number 0 followed by a point, a hundred thousand zeros and a 1 is 10^-100001, and times
  // 10^100001 it is exactly 1, so neither the digit count nor the exponent's size is capped.
  EXPECT_EQ(ParseNumber("0." + zeros + "1e100001", "."), 1.0);
}

}  // namespace
}  // namespace dorvex
