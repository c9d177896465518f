/*
 * Turns the reference sweep into box texts and samples its 10^6-row form from those same parsed
 * texts, as a run would read them.
 */
#include "bench/reference_sweep.h"

#include <stdexcept>

#include <variant>

namespace dorvex::bench {

InputTexts ReferenceBoxTexts(std::uint64_t rows) {
  // The lowest pH is the last value of the walk, 12 - (rows - 1) * 0.00001.
  std::string phMin;
  // 10'000 rows end at 12 - 9999 × 0.00001 = 11.90001.
  if (rows == 10'000) {
    phMin = "11.90001";
  } else if (rows == 1'000'000) {
    phMin = "2.00001";
  } else {
    throw std::invalid_argument("no reference sweep of that many rows");
  }
  return {"4.7E-9", "0.001", "0.001", phMin, "12", "0.00001"};
}

std::vector<SweepRow> SampleRows(std::size_t count) {
  const SweepInputs inputs = ReadSweepInputs(ReferenceBoxTexts(1'000'000), ".");
  const std::uint64_t total = CountPhSteps(inputs.phMax, inputs.phMin, inputs.phStep, 1'000'000);
  // With 10^6 steps and 1024 samples, stride is 976, so rows 0, 976, … 998448 are kept.
  const std::uint64_t stride = total / count;
  std::vector<SweepRow> rows;
  rows.reserve(count);
  std::uint64_t index = 0;
  WalkPh(inputs.phMax, inputs.phMin, inputs.phStep, [&](double ph) {
    if (index++ % stride == 0) {
      rows.push_back(ComputePoint(std::get<double>(inputs.ksp), inputs.totalCarbonate,
                                  inputs.totalCalcium, ph));
    }
    // The walk goes on only until count rows are held.
    return rows.size() < count;
  });
  return rows;
}

}  // namespace dorvex::bench
