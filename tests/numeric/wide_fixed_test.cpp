#include "numeric/wide_fixed.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "numeric/wide_fixed_functions.h"

namespace dorvex::detail {
namespace {

// Fraction limbs and integer limbs of the numbers below.
constexpr int kFraction = 2;
constexpr int kInteger = 3;

WideFixed Integer(std::uint64_t value) {
  return WideFixed::FromInteger(value, kFraction, kInteger);
}

TEST(WideFixed, RoundedShiftRightRoundsHalfToEven) {
  struct Case {
    std::uint64_t value;
    int bits;
    std::uint64_t expected;
  };
  for (const Case c : {Case{5, 1, 2},     // 2.5 -> 2
                       Case{7, 1, 4},     // 3.5 -> 4
                       Case{13, 2, 3},    // 3.25 -> 3
                       Case{11, 1, 6},    // 5.5 -> 6
                       Case{177, 3, 22},  // 22.125 -> 22
                       Case{183, 3, 23},  // 22.875 -> 23
                       Case{180, 3, 22},  // 22.5 -> 22
                       Case{188, 3, 24},  // 23.5 -> 24
                       Case{1, 2, 0},     // 0.25 -> 0
                       Case{9, 0, 9}}) {
    // As integers the value's bits sit above the fraction limbs.
    const WideFixed number = Integer(c.value);
    EXPECT_EQ(number.RoundedShiftRight(number.FractionBits() + c.bits), c.expected)
        << c.value << " >> " << c.bits;
  }
}

TEST(WideFixed, IntegerArithmeticIsExactAcrossLimbs) {
  WideFixed power = Integer(1);
  std::uint64_t expected = 1;
  for (int i = 0; i < 27; ++i) {  // 5^27 < 2^63
    power.MultiplyBySmall(5);
    expected *= 5;
  }
  EXPECT_EQ(power.Bits(power.FractionBits(), 64), expected);

  WideFixed product = Integer(0xFFFFFFFFFFFFull).TimesInteger(0x10001);
  WideFixed sum = Integer(0xFFFFFFFFFFFFull);
  for (int i = 0; i < 16; ++i) sum.Add(sum);  // * 2^16
  sum.Add(Integer(0xFFFFFFFFFFFFull));
  EXPECT_EQ(product.Compare(sum), 0);
  sum.Subtract(Integer(0xFFFFFFFFFFFFull));
  EXPECT_LT(sum.Compare(product), 0);
  EXPECT_EQ(product.HighestBit(), product.FractionBits() + 64);
}

TEST(WideFixed, FractionsTruncate) {
  WideFixed third = Integer(1);
  third.DivideBySmall(3);  // 0.0101...01 (binary), cut after 64 bits
  EXPECT_EQ(third.Bits(0, 64), 0x5555555555555555ull);
  EXPECT_EQ(third.HighestBit(), third.FractionBits() - 2);

  WideFixed whole = third;
  whole.MultiplyBySmall(3);  // one unit short of 1
  WideFixed one = Integer(1);
  one.SubtractUnits(1);
  EXPECT_EQ(whole.Compare(one), 0);

  WideFixed half = Integer(1);
  half.ShiftRight(1);
  const WideFixed quarter = half.Times(half);
  WideFixed expected = Integer(1);
  expected.ShiftRight(2);
  EXPECT_EQ(quarter.Compare(expected), 0);
  // The product of 1/3 with itself loses what lies below the last bit.
  EXPECT_EQ(third.Times(third).Bits(0, 64), 0x1C71C71C71C71C71ull);
}

TEST(WideFixed, LogarithmsAndExponentialAgreeWithDoubles) {
  // With 128 fraction bits the leading 53 bits are those of the doubles,
  // give or take the last (the library's log and exp round, these truncate).
  struct Case {
    const char* name;
    WideFixed value;
    double expected;
  };
  WideFixed half = WideFixed::FromInteger(1, 4, 1);
  half.ShiftRight(1);
  for (const Case& c : {Case{"ln 2", NaturalLogOfTwo(4, 1), std::log(2.0)},
                        Case{"ln 10", NaturalLogOfTen(4, 1), std::log(10.0)},
                        Case{"e^(1/2)", Exponential(half), std::exp(0.5)}}) {
    const int top = c.value.HighestBit();
    const auto leading = static_cast<double>(c.value.Bits(top - 52, 53));
    const double value = std::ldexp(leading, top - 52 - c.value.FractionBits());
    EXPECT_LE(std::fabs(value - c.expected), std::ldexp(c.expected, -52)) << c.name;
  }
}

}  // namespace
}  // namespace dorvex::detail
