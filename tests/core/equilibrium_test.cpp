/*
 * Runs the equilibrium arithmetic through a one-pH sweep and checks the row it yields. The cases
 * are precipitation above saturation, none below it, the zero-Ksp and zero-calcium limits, the
 * decimal separator and subnormal totals. The ComputePointFails table pins which RunErrorKind each
 * failing step reports, and which input field if any. Compute goes through ReadKsp and RunSweep,
 * so these tests also fix the order in which parsing, the power and the totals are checked.
 */
#include "core/equilibrium.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "core/run_error.h"
#include "core/sweep.h"

namespace dorvex {
namespace {

// The row of a one-pH sweep: the Ksp as the user typed it, read by the sweep,
// and the arithmetic of ComputePoint, in the order a run meets them.
SweepRow Compute(const char* ksp, double carbonate, double calcium, double ph,
                 std::string_view separator = ".") {
  // Stays empty if the sweep delivers no row, and value() then throws std::bad_optional_access
  // instead of yielding a default row.
  std::optional<SweepRow> computed;
  // The minimum and maximum are the same pH, so the sweep yields exactly one row and the step of 1
  // is never taken.
  RunSweep({ReadKsp(ksp, separator), carbonate, calcium, ph, ph, 1},
           [&](const SweepRow& row) { computed = row; });
  return computed.value();
}

TEST(ComputePoint, SupersaturatedWaterPrecipitates) {
  const SweepRow row = Compute("4.7E-9", 0.001, 0.001, 12);
  EXPECT_EQ(row.ph, 12);
  EXPECT_NEAR(row.precipitatedMol, 9.3071488e-4, 1e-11);
  EXPECT_NEAR(row.alpha2, 0.979, 1e-3);
  EXPECT_EQ(row.precipitateMg, row.precipitatedMol * 100000);
  // What stays dissolved is the ion product's share: (Ca - x)(C_T - x)alpha2 = Ksp.
  const double ca = 0.001 - row.precipitatedMol;
  // The tolerance is about a millionth of the Ksp, so this confirms the root itself and not just
  // its order of magnitude.
  EXPECT_NEAR(ca * (0.001 - row.precipitatedMol) * row.alpha2, 4.7e-9, 1e-15);
}

TEST(ComputePoint, UndersaturatedWaterPrecipitatesNothing) {
  const SweepRow row = Compute("4.7E-9", 0.001, 0.001, 8);
  EXPECT_EQ(row.precipitatedMol, 0);
  EXPECT_EQ(row.precipitateMg, 0);
  // With nothing precipitated, the whole calcium total stays dissolved.
  EXPECT_EQ(row.dissolvedCaMg, 40);
  // The carbonate ion is the scarcer species, so it limits the solubility.
  EXPECT_EQ(row.solubilityMg, 0.001 * row.alpha2 * 100000);
}

TEST(ComputePoint, ZeroKspPrecipitatesAllItCan) {
  for (const double ph : {6.0, 9.0, 12.0}) {
    // With a Ksp of zero, all of the smaller total, the 0.001 of calcium, precipitates at every
    // pH, and the solubility falls to zero up to rounding.
    const SweepRow row = Compute("0", 0.002, 0.001, ph);
    EXPECT_NEAR(row.precipitatedMol, 0.001, 1e-15) << ph;
    EXPECT_NEAR(row.solubilityMg, 0, 1e-9) << ph;
  }
}

TEST(ComputePoint, NoCalciumMeansNoPrecipitateAndNoSolubility) {
  const SweepRow row = Compute("4.7E-9", 0.001, 0, 12);
  EXPECT_EQ(row.precipitatedMol, 0);
  EXPECT_EQ(row.solubilityMg, 0);
  EXPECT_EQ(row.dissolvedCaMg, 0);
}

TEST(ComputePoint, TheKspFollowsTheUsersDecimalSeparator) {
  const SweepRow dot = Compute("4.7E-9", 0.001, 0.001, 12, ".");
  const SweepRow comma = Compute("4,7E-9", 0.001, 0.001, 12, ",");
  EXPECT_EQ(dot.precipitatedMol, comma.precipitatedMol);
}

TEST(ComputePoint, SubnormalTotalsAreNoFailure) {
  // Totals this small make the products underflow, yet the row must still come out finite instead
  // of raising an error.
  const SweepRow row = Compute("4.7E-9", 4.9e-324, 1e-320, 10);
  EXPECT_EQ(row.precipitatedMol, 0);
  EXPECT_TRUE(std::isfinite(row.solubilityMg));
}

// One row of the failure table: name becomes the suffix of the test's name, and field stays empty
// where the error points at no input.
struct Failure {
  const char* name;
  const char* ksp;
  double carbonate;
  double calcium;
  double ph;
  RunErrorKind kind;
  std::optional<InputField> field;
};

class ComputePointFails : public testing::TestWithParam<Failure> {};

// FAIL runs only when Compute returns, so a case that yields a row is never mistaken for the right
// error; any other exception type escapes the catch and fails the test as well.
TEST_P(ComputePointFails, WithTheKindOfTheFailingOperation) {
  const Failure& c = GetParam();
  try {
    Compute(c.ksp, c.carbonate, c.calcium, c.ph);
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.Kind(), c.kind);
    EXPECT_EQ(error.Field(), c.field);
  }
}

// Extreme pH values push the power beyond double range: at 400 it underflows to zero and is
// reported as division by zero, while at -400 it overflows. At pH -160 the carbonate fraction
// underflows, and a Ksp of 1e300 at pH 2 overflows.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputePointFails,
    testing::Values(
        Failure{"KspNotANumber", "abc", 0.001, 0.001, 12, RunErrorKind::Conversion,
                InputField::Ksp},
        Failure{"KspOfSpaces", "  ", 0.001, 0.001, 12, RunErrorKind::Conversion, InputField::Ksp},
        Failure{"NegativeKsp", "-1", 0.001, 0.001, 12, RunErrorKind::InvalidArgument, {}},
        // Exactly the discriminant is never negative here; its rounding is.
        Failure{"RoundingBelowZero",
                "0",
                0.0010000000000000002,
                0.001,
                12,
                RunErrorKind::InvalidArgument,
                {}},
        Failure{
            "PowerUnderflowsToZero", "4.7E-9", 0.001, 0.001, 400, RunErrorKind::DivisionByZero, {}},
        // The power is computed before the Ksp text is read.
        Failure{"PowerFailsBeforeTheKspIsRead",
                "abc",
                0.001,
                0.001,
                400,
                RunErrorKind::DivisionByZero,
                {}},
        Failure{"CarbonateFractionUnderflows",
                "4.7E-9",
                0.001,
                0.001,
                -160,
                RunErrorKind::DivisionByZero,
                {}},
        Failure{"PowerOverflows", "4.7E-9", 0.001, 0.001, -400, RunErrorKind::Overflow, {}},
        Failure{"TotalsOverflow", "4.7E-9", 1e308, 1e308, 12, RunErrorKind::Overflow, {}},
        Failure{"HugeKsp", "1e300", 0.001, 0.001, 2, RunErrorKind::Overflow, {}}),
    [](const testing::TestParamInfo<Failure>& info) { return info.param.name; });

}  // namespace
}  // namespace dorvex
