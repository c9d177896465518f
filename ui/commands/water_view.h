#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/run_error.h"
#include "run/run_refusal.h"
#include "run/water_input_table.h"
#include "water/ccpp.h"
#include "water/held_ph.h"
#include "water/water_error.h"

namespace dorvex {

// A text typed for real water that is not a number, and the input it was
// typed for: the default model's InputField has no temperature or CCPP.
struct WaterInputError {
  WaterInput input;
  RunError error;
};

// A sweep's pH range that points against its step, so that the walk would
// have no pH at all: PH_MIN above PH_MAX with a step above zero, or below it
// with one below zero. The three as typed, for the message.
struct ReversedPhRange {
  std::string phMin;
  std::string phMax;
  std::string phStep;
  bool negativeStep = false;  // the walk would go up from PH_MAX
};

// Consecutive pHs of a sweep that were not computed for one cause: the
// problem of the first, the last pH and how many they are.
struct UncomputedPhRun {
  water::WaterError first;
  double lastPh = 0;
  std::uint64_t count = 1;
};

// The pHs of a sweep that the model refused or could not solve, while the
// others were computed, in the order of the sweep.
struct UncomputedPhs {
  std::vector<UncomputedPhRun> runs;
};

// Why a real-water calculation did not finish, or not at every pH: a text
// that is not a number, a pH range without end, with too many rows or
// reversed, water the model refuses or could not solve, or pHs of a sweep
// that it could not compute.
using WaterProblem =
    std::variant<WaterInputError, RunRefusal, ReversedPhRange, water::WaterError, UncomputedPhs>;

// What the real-water sweep needs of a front end: the terminal, the
// real-water window and the tests implement it.
class WaterSweepView {
 public:
  virtual ~WaterSweepView() = default;
  // The inputs were read and the pH range passed its guards: up to rowCount
  // rows follow, unless the water is refused at once.
  virtual void BeginWaterSweep(const water::WaterSweepInputs& inputs, std::uint64_t rowCount) = 0;
  // One row, handed over as soon as it is computed, highest pH first; a pH
  // that could not be computed has none, and is reported once the sweep is
  // over (UncomputedPhs).
  virtual void AppendWaterRow(const water::HeldPhRow& row) = 0;
  // Asked after every row: true ends the sweep there, its rows kept.
  virtual bool StopRequested() const = 0;
  virtual void ReportProblem(const WaterProblem& problem) = 0;
};

// The CCPP of a water as the command read and computed it.
struct CcppReport {
  water::CcppWater water;
  double celsius = 25;
  water::CcppResult result;
};

// What the CCPP needs of a front end.
class CcppView {
 public:
  virtual ~CcppView() = default;
  virtual void ShowCcpp(const CcppReport& report) = 0;
  virtual void ReportProblem(const WaterProblem& problem) = 0;
};

}  // namespace dorvex
