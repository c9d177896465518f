#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>

#include "core/equilibrium.h"
#include "core/run_error.h"

namespace dorvex {

// The Ksp as a run read it: its value, or the error its text gave. The error
// waits for the sweep, which raises it at the first pH, as the arithmetic of
// a row fails, so that a range without rows never fails on it.
using KspInput = std::variant<double, RunError>;

// Reads the Ksp's text in the user's number settings, keeping a failure for
// the sweep to raise.
KspInput ReadKsp(std::string_view text, std::string_view decimalSeparator);

// The six inputs of a run, read once when the run starts.
struct SweepInputs {
  KspInput ksp = 0.0;
  double totalCarbonate = 0;  // mol/L
  double totalCalcium = 0;    // mol/L
  double phMin = 0;
  double phMax = 0;
  double phStep = 0;
};

// Walks the loop variable of a sweep from phMax towards phMin and calls
// visit(ph) for every value; visit returns false to stop early. The variable
// is advanced by one double addition per step, never recomputed from the
// start, because the drift of those additions decides how many rows there are.
template <class Visit>
void WalkPh(double phMax, double phMin, double phStep, Visit&& visit) {
  const double end = phMin;
  const double increment = -phStep;
  for (double ph = phMax; increment < 0 ? ph >= end : ph <= end; ph = ph + increment) {
    if (!visit(ph)) return;
  }
}

// Computes every row of a run, highest pH first, and hands each to onRow
// before the next is computed. A Ksp that is not a number fails at the first
// row. A RunError from ComputePoint or from onRow ends the sweep at once,
// after the rows already handed over; one from ComputePoint carries the pH of
// the row that failed.
void RunSweep(const SweepInputs& inputs, const std::function<void(const SweepRow&)>& onRow);

// The number of values WalkPh would visit, counted without computing rows, or
// limit + 1 when there would be more than limit (or no end at all).
std::uint64_t CountPhSteps(double phMax, double phMin, double phStep, std::uint64_t limit);

}  // namespace dorvex
