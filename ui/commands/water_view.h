#pragma once

#include <cstdint>
#include <variant>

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

// Why a real-water calculation did not finish: a text that is not a number,
// a pH range without end or with too many rows, or water the model refuses
// or could not solve.
using WaterProblem = std::variant<WaterInputError, RunRefusal, water::WaterError>;

// What the real-water sweep needs of a front end: the terminal, the
// real-water window and the tests implement it.
class WaterSweepView {
 public:
  virtual ~WaterSweepView() = default;
  // The inputs were read and the pH range passed its guards: up to rowCount
  // rows follow, unless the water is refused at once.
  virtual void BeginWaterSweep(const water::WaterSweepInputs& inputs, std::uint64_t rowCount) = 0;
  // One row, handed over as soon as it is computed, highest pH first.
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
