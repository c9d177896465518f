/*
 * Checks that Checked passes finite doubles through unchanged and turns infinities into Overflow
 * errors and NaNs into InvalidArgument errors. It also checks that CheckedDivide reports a zero
 * divisor and an out-of-range quotient. ErrorOf runs each call and returns the RunError it threw,
 * so each test asserts on the error's kind rather than on a value.
 */
#include "core/checked_arithmetic.h"

#include <limits>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dorvex {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

// Returns nullopt when the operation completes, so ASSERT_TRUE on the result fails any call that
// should have thrown; only RunError is caught, and other exceptions propagate out of the test.
template <class Operation>
std::optional<RunError> ErrorOf(Operation operation) {
  try {
    operation();
  } catch (const RunError& error) {
    return error;
  }
  return std::nullopt;
}

TEST(Checked, PassesEveryFiniteValueUnchanged) {
  for (const double value : {0.0, -0.0, 4.9e-324, -1.5, kLargest, -kLargest}) {
    EXPECT_EQ(Checked(value), value);
  }
}

TEST(Checked, AnInfinityIsAnOverflow) {
  for (const double infinity : {kLargest * 2, -kLargest * 2}) {
    const auto error = ErrorOf([&] { Checked(infinity); });
    ASSERT_TRUE(error) << infinity;
    EXPECT_EQ(error->Kind(), RunErrorKind::Overflow);
  }
}

// A NaN would otherwise reach the number formatting, which has no text for it.
TEST(Checked, ANanIsAnInvalidArgument) {
  // The volatile read stops zero / zero from being folded into a constant, so the NaN is produced
  // at run time.
  const volatile double zero = 0.0;
  for (const double nan : {zero / zero, -std::numeric_limits<double>::quiet_NaN()}) {
    const auto error = ErrorOf([&] { Checked(nan); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), RunErrorKind::InvalidArgument);
    EXPECT_THAT(error->what(), testing::HasSubstr("not a number"));
  }
}

TEST(CheckedDivide, RejectsAZeroDivisorAndAQuotientBeyondTheRange) {
  EXPECT_EQ(CheckedDivide(1, 4), 0.25);
  const auto byZero = ErrorOf([] { CheckedDivide(1, 0.0); });
  ASSERT_TRUE(byZero);
  EXPECT_EQ(byZero->Kind(), RunErrorKind::DivisionByZero);
  const auto tooLarge = ErrorOf([] { CheckedDivide(kLargest, 0.5); });
  ASSERT_TRUE(tooLarge);
  EXPECT_EQ(tooLarge->Kind(), RunErrorKind::Overflow);
}

}  // namespace
}  // namespace dorvex
