/*
 * Refuses a pH sweep before its first row: a zero step, including -0, then a row count above
 * kMaxRunRows.
 */
#include "run/run_refusal.h"

#include "core/sweep.h"

namespace dorvex {

std::uint64_t RefuseEndlessOrHugeRuns(double phMax, double phMin, double phStep) {
  if (phStep == 0) throw RunRefusal{RefusalReason::ZeroStep};
  const std::uint64_t rows = CountPhSteps(phMax, phMin, phStep, kMaxRunRows);
  if (rows > kMaxRunRows) throw RunRefusal{RefusalReason::TooManyRows};
  return rows;
}

}  // namespace dorvex
