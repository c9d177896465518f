#include "core/sweep.h"

#include <optional>

#include "core/parse_number.h"
#include "core/run_error.h"

namespace dorvex {

void RunSweep(const SweepInputs& inputs, std::string_view decimalSeparator,
              const std::function<void(const SweepRow&)>& onRow) {
  // A Ksp that is not a number is reported at the first pH, after that pH's
  // own arithmetic, whose failure comes first: the order in which a row has
  // always met its errors.
  std::optional<double> ksp;
  std::optional<RunError> kspError;
  try {
    ksp = ParseInput(inputs.kspText, decimalSeparator, InputField::Ksp);
  } catch (const RunError& error) {
    kspError = error;
  }
  WalkPh(inputs.phMax, inputs.phMin, inputs.phStep, [&](double ph) {
    SweepRow row;
    try {
      if (!ksp) {
        CarbonateFraction(ph);
        throw *kspError;
      }
      row = ComputePoint(*ksp, inputs.totalCarbonate, inputs.totalCalcium, ph);
    } catch (RunError& error) {
      error.SetPh(ph);
      throw;
    }
    onRow(row);
    return true;
  });
}

std::uint64_t CountSweepRows(const SweepInputs& inputs, std::uint64_t limit) {
  std::uint64_t rows = 0;
  WalkPh(inputs.phMax, inputs.phMin, inputs.phStep, [&](double) { return ++rows <= limit; });
  return rows;
}

}  // namespace dorvex
