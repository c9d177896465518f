/*
 * Fixes the order and count of the pH values RunSweep visits, and how it fails, then checks
 * CountPhSteps against it. Range builds inputs with fixed totals and a Ksp read up front, and
 * PhValues collects the pH of each row handed to the callback. The sweep starts at phMax and
 * subtracts phStep each row until the pH passes phMin, so a negative step walks upward. Rounding
 * accumulates in the loop variable, and CountPhSteps must predict the same count, stopping one
 * past its limit.
 */
#include "core/sweep.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/run_error.h"

namespace dorvex {
namespace {

// The parameters come maximum first, then minimum, while SweepInputs takes phMin before phMax.
SweepInputs Range(double phMax, double phMin, double phStep, const char* ksp = "4.7E-9") {
  return {ReadKsp(ksp, "."), 0.001, 0.001, phMin, phMax, phStep};
}

std::vector<double> PhValues(const SweepInputs& inputs) {
  std::vector<double> values;
  RunSweep(inputs, [&](const SweepRow& row) { values.push_back(row.ph); });
  return values;
}

TEST(RunSweep, WalksFromTheHighestPhDown) {
  EXPECT_EQ(PhValues(Range(12, 6, 1)), (std::vector<double>{12, 11, 10, 9, 8, 7, 6}));
  EXPECT_EQ(PhValues(Range(12, 7, 2)), (std::vector<double>{12, 10, 8}));
  EXPECT_EQ(PhValues(Range(7, 7, 0.5)), (std::vector<double>{7}));
  EXPECT_TRUE(PhValues(Range(6, 12, 1)).empty());
}

TEST(RunSweep, ANegativeStepWalksUpward) {
  EXPECT_EQ(PhValues(Range(6, 8, -1)), (std::vector<double>{6, 7, 8}));
  EXPECT_TRUE(PhValues(Range(8, 6, -1)).empty());
}

TEST(RunSweep, TheLoopVariableAccumulatesItsRoundingDrift) {
  const std::vector<double> tenths = PhValues(Range(8, 7, 0.1));
  ASSERT_EQ(tenths.size(), 11u);
  // Ten additions of 0.1 leave the last pH a few ulps above 7 and not exactly 7, yet it is still
  // at or above the minimum and counts as a row.
  EXPECT_EQ(tenths.back(), 7.0000000000000036);
  const std::vector<double> sixty = PhValues(Range(12, 6, 0.1));
  ASSERT_EQ(sixty.size(), 61u);
  EXPECT_EQ(sixty.back(), 6.000000000000021);
}

TEST(RunSweep, ABadKspFailsAtTheFirstRowOnly) {
  // With an empty range no row is computed, so the unreadable Ksp never raises; ReadKsp in Range
  // did not throw, so the error is deferred to the first row.
  EXPECT_TRUE(PhValues(Range(6, 12, 1, "abc")).empty());
  try {
    PhValues(Range(12, 6, 1, "abc"));
    FAIL();
  } catch (const RunError& error) {
    EXPECT_EQ(error.Kind(), RunErrorKind::Conversion);
  }
}

TEST(RunSweep, AFailureStopsAfterTheRowsAlreadyHandedOver) {
  std::vector<double> delivered;
  // Going down from -120, the rows at -120, -130 and -140 succeed and the row at -150 fails, so
  // exactly three rows reach the callback.
  EXPECT_THROW(
      RunSweep(Range(-120, -150, 10), [&](const SweepRow& row) { delivered.push_back(row.ph); }),
      RunError);
  EXPECT_EQ(delivered, (std::vector<double>{-120, -130, -140}));

  delivered.clear();
  EXPECT_THROW(RunSweep(Range(12, 6, 1),
                        [&](const SweepRow& row) {
                          delivered.push_back(row.ph);
                          // A RunError thrown by the callback propagates out of RunSweep and ends
                          // the sweep at that row.
                          if (row.ph == 10) throw RunError(RunErrorKind::Overflow, "consumer");
                        }),
               RunError);
  EXPECT_EQ(delivered, (std::vector<double>{12, 11, 10}));
}

// The pH of the failing row, not of the last row delivered; a failure of the
// consumer is not a row's and carries none.
TEST(RunSweep, AFailureOfARowCarriesItsPh) {
  const auto failure = [](const SweepInputs& inputs,
                          const std::function<void(const SweepRow&)>& onRow) {
    try {
      RunSweep(inputs, onRow);
    } catch (const RunError& error) {
      return error;
    }
    return RunError(RunErrorKind::Conversion, "no failure");
  };
  const auto ignore = [](const SweepRow&) {};
  EXPECT_EQ(failure(Range(-120, -150, 10), ignore).Ph(), -150.0);
  // Walking upward from 300 by 100, the row at 400 is the one that fails.
  EXPECT_EQ(failure(Range(300, 400, -100), ignore).Ph(), 400.0);
  EXPECT_EQ(failure(Range(12, 6, 1, "abc"), ignore).Ph(), 12.0);
  const RunError consumer = failure(
      Range(12, 6, 1), [](const SweepRow&) { throw RunError(RunErrorKind::Overflow, "consumer"); });
  EXPECT_EQ(consumer.what(), std::string("consumer"));
  EXPECT_FALSE(consumer.Ph().has_value());
}

std::uint64_t CountRows(const SweepInputs& inputs, std::uint64_t limit) {
  return CountPhSteps(inputs.phMax, inputs.phMin, inputs.phStep, limit);
}

TEST(CountPhSteps, AgreesWithTheSweep) {
  for (const SweepInputs& inputs :
       {Range(12, 6, 1), Range(8, 7, 0.1), Range(12, 6, 0.1), Range(12, 7, 2), Range(6, 8, -1),
        Range(6, 12, 1), Range(3, 2.5, 0.001)}) {
    EXPECT_EQ(CountRows(inputs, 1'000'000), PhValues(inputs).size());
  }
}

TEST(CountPhSteps, StopsJustPastTheLimit) {
  // With a limit of 10, the ten rows from 9 down to 0 count as 10, while eleven rows report 11,
  // one past the limit, where counting stops.
  EXPECT_EQ(CountRows(Range(9, 0, 1), 10), 10u);
  EXPECT_EQ(CountRows(Range(10, 0, 1), 10), 11u);
  // Steps too small to move the pH, or no step at all, never end on their own.
  EXPECT_EQ(CountRows(Range(12, 6, 1e-20), 1000), 1001u);
  EXPECT_EQ(CountRows(Range(6, 6, 0), 1000), 1001u);
  // This range holds about six million rows, but the count stops at the limit plus one.
  EXPECT_EQ(CountRows(Range(12, 6, 1e-6), 1'000'000), 1'000'001u);
}

}  // namespace
}  // namespace dorvex
