#include "core/sweep.h"

#include "core/parse_number.h"

namespace dorvex {

KspInput ReadKsp(std::string_view text, std::string_view decimalSeparator) {
  try {
    return ParseInput(text, decimalSeparator, InputField::Ksp);
  } catch (const RunError& error) {
    return error;
  }
}

void RunSweep(const SweepInputs& inputs, const std::function<void(const SweepRow&)>& onRow) {
  const double* ksp = std::get_if<double>(&inputs.ksp);
  WalkPh(inputs.phMax, inputs.phMin, inputs.phStep, [&](double ph) {
    SweepRow row;
    try {
      // A Ksp that is not a number is reported at the first pH, after that
      // pH's own arithmetic, whose failure comes first: the order in which a
      // row has always met its errors.
      if (ksp == nullptr) {
        CarbonateFraction(ph);
        throw std::get<RunError>(inputs.ksp);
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

std::uint64_t CountPhSteps(double phMax, double phMin, double phStep, std::uint64_t limit) {
  std::uint64_t rows = 0;
  WalkPh(phMax, phMin, phStep, [&](double) { return ++rows <= limit; });
  return rows;
}

}  // namespace dorvex
