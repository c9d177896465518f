#include "numeric/power_of_ten.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/sweep.h"
#include "numeric/power_of_ten_fast.h"
#include "numeric/power_of_ten_slow.h"
#include "tests/support/exact_power_of_ten.h"

namespace dorvex {
namespace {

using detail::PowerOfTenFast;
using detail::PowerOfTenSlow;
using testing_support::ExactPowerOfTen;

std::string Describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
  return text;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Compares PowerOfTen with the reference on every exponent and reports the
// first few disagreements (a whole family failing would flood the log).
class Comparison {
 public:
  void Check(double exponent) {
    ++count_;
    const double expected = ExactPowerOfTen(exponent);
    const double actual = PowerOfTen(exponent);
    if (!SameBits(actual, expected) && ++mismatches_ <= 10) {
      ADD_FAILURE() << "10^" << Describe(exponent) << ": " << Describe(actual) << ", exactly "
                    << Describe(expected);
    }
    if (!PowerOfTenFast(exponent)) ++undecided_;
  }
  std::uint64_t Count() const { return count_; }
  std::uint64_t Mismatches() const { return mismatches_; }
  std::uint64_t Undecided() const { return undecided_; }

 private:
  std::uint64_t count_ = 0;
  std::uint64_t mismatches_ = 0;
  std::uint64_t undecided_ = 0;
};

TEST(PowerOfTen, IntegerExponentsFromMinus400To400) {
  Comparison comparison;
  for (int n = -400; n <= 400; ++n) comparison.Check(n);
  EXPECT_EQ(comparison.Mismatches(), 0U);
}

TEST(PowerOfTen, ExactPowersComeOutExact) {
  // 10^0 .. 10^22 are doubles; repeated multiplication by 10 stays exact
  // while the product has at most 53 significant bits.
  double exact = 1;
  for (int n = 0; n <= 22; ++n) {
    EXPECT_EQ(PowerOfTen(n), exact) << n;
    exact *= 10;
  }
}

TEST(PowerOfTen, TheHalfwayPowerRoundsToEven) {
  // 10^23 = 5^23 2^23 and 5^23 has 54 bits: exactly halfway between two
  // doubles, so the even one (last mantissa bit 0) is the answer.
  const double result = PowerOfTen(23);
  const double below = std::nextafter(result, 0.0);
  const double above = std::nextafter(result, INFINITY);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(result) & 1U, 0U);
  EXPECT_TRUE(result - below == above - result);
  EXPECT_TRUE(result == 1e23 || below == 1e23 || above == 1e23);
  EXPECT_FALSE(PowerOfTenFast(23).has_value());  // no enclosure can settle a tie
}

TEST(PowerOfTen, SweepExponents) {
  struct Sweep {
    double step;
    std::uint64_t minimumCount;
  };
  // pH from 20 down to -20 by repeated addition, as a run walks it.
  for (const Sweep sweep : {Sweep{1, 41}, Sweep{0.1, 400}, Sweep{0.01, 4000}, Sweep{0.001, 40000},
                            Sweep{0.00001, 4000000}}) {
    Comparison comparison;
    WalkPh(20, -20, sweep.step, [&](double ph) {
      comparison.Check(-ph);
      return true;
    });
    EXPECT_GE(comparison.Count(), sweep.minimumCount) << sweep.step;
    EXPECT_EQ(comparison.Mismatches(), 0U) << sweep.step;
  }
}

TEST(PowerOfTen, NeighboursOfTheRangeThresholds) {
  const double log10Of2 = std::log10(2.0);
  struct Threshold {
    const char* name;
    double exponent;
  };
  for (const Threshold threshold : {
           Threshold{"overflow", std::log10(std::numeric_limits<double>::max())},
           Threshold{"smallest normal", std::log10(std::numeric_limits<double>::min())},
           Threshold{"smallest subnormal", -1074 * log10Of2},
           Threshold{"rounds to zero", -1075 * log10Of2},
       }) {
    Comparison comparison;
    double below = threshold.exponent;
    double above = threshold.exponent;
    for (int i = 0; i < 5000; ++i) {
      comparison.Check(below);
      comparison.Check(above);
      below = std::nextafter(below, -INFINITY);
      above = std::nextafter(above, INFINITY);
    }
    // Wider, with coarser steps: a thousand values each side within 0.01.
    for (int i = -1000; i <= 1000; ++i) comparison.Check(threshold.exponent + i * 1e-5);
    EXPECT_EQ(comparison.Mismatches(), 0U) << threshold.name;
  }
}

TEST(PowerOfTen, RangeEnds) {
  const double largest = std::numeric_limits<double>::max();
  EXPECT_NEAR(PowerOfTen(308.25) / 1e308, std::sqrt(std::sqrt(10.0)), 1e-15);
  EXPECT_TRUE(std::isinf(PowerOfTen(308.26)));
  EXPECT_GT(PowerOfTen(308.254), 0.99 * largest);
  EXPECT_LE(PowerOfTen(308.254), largest);
  EXPECT_TRUE(std::isinf(PowerOfTen(309)));
  EXPECT_TRUE(std::isinf(PowerOfTen(1e300)));
  EXPECT_TRUE(std::isinf(PowerOfTen(INFINITY)));
  EXPECT_EQ(PowerOfTen(-323.5), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(PowerOfTen(-323.7), 0.0);
  EXPECT_FALSE(std::signbit(PowerOfTen(-323.7)));
  EXPECT_EQ(PowerOfTen(-400), 0.0);
  EXPECT_EQ(PowerOfTen(-INFINITY), 0.0);
  EXPECT_EQ(PowerOfTen(0.0), 1.0);
  EXPECT_EQ(PowerOfTen(-0.0), 1.0);
  EXPECT_EQ(PowerOfTen(1e-300), 1.0);
  EXPECT_EQ(PowerOfTen(std::numeric_limits<double>::denorm_min()), 1.0);
  EXPECT_TRUE(std::isnan(PowerOfTen(std::numeric_limits<double>::quiet_NaN())));
}

TEST(PowerOfTen, RandomExponentsAndBitPatterns) {
  std::mt19937_64 random(20240610);
  std::uniform_real_distribution<double> inRange(-330, 310);
  Comparison uniform;
  for (int i = 0; i < 1'000'000; ++i) uniform.Check(inRange(random));
  EXPECT_EQ(uniform.Mismatches(), 0U);
  // The double-double evaluation decides all but a tiny share; a weaker one
  // would send many values down the slow path.
  EXPECT_LT(uniform.Undecided(), uniform.Count() / 1000);

  Comparison patterns;
  for (int i = 0; i < 200'000; ++i) patterns.Check(std::bit_cast<double>(random()));
  EXPECT_EQ(patterns.Mismatches(), 0U);
}

TEST(PowerOfTenSlow, AgreesWithTheReferenceOnItsOwn) {
  // The slow path is rarely reached through PowerOfTen, so it is held to the
  // reference directly, on every kind of exponent.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> inRange(-330, 310);
  std::vector<double> exponents;
  for (int n = -345; n <= 310; ++n) exponents.push_back(n);
  for (int i = 0; i < 3000; ++i) exponents.push_back(inRange(random));
  for (int i = 0; i < 1000; ++i) exponents.push_back(std::bit_cast<double>(random()));
  for (const double tiny : {0x1p-56, -0x1p-56, 0x1.fffffffffffffp-57, 1e-17, -1e-17}) {
    exponents.push_back(tiny);
  }
  int mismatches = 0;
  for (const double exponent : exponents) {
    const double expected = ExactPowerOfTen(exponent);
    const double actual = PowerOfTenSlow(exponent);
    if (!SameBits(actual, expected) && ++mismatches <= 10) {
      ADD_FAILURE() << "10^" << Describe(exponent) << ": " << Describe(actual) << ", exactly "
                    << Describe(expected);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace dorvex
