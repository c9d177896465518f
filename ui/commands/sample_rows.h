#pragma once

#include <string>
#include <utility>

#include "report/analysis_columns.h"
#include "water/water_error.h"

namespace dorvex {

// The row of a sample whose result `compute` makes from its water: a sample
// that was not read keeps the problem it was read with, a water refused or
// not solved its WaterError, the rows around it untouched.
template <class Result, class Compute>
SampleRow<Result> ComputedRow(AnalysisSample sample, Compute&& compute) {
  SampleRow<Result> row;
  row.sample = std::move(sample);
  if (!row.sample.problem.empty()) {
    row.refused = row.sample.refused;
    row.problem = (row.refused ? "refused: " : "") + row.sample.problem;
    return row;
  }
  try {
    row.result = compute(row.sample);
  } catch (const water::WaterError& error) {
    row.refused = error.IsRefusal();
    row.reason = error.Reason();
    row.problem = (row.refused ? "refused: " : "calculation failed: ") + std::string(error.what());
  }
  return row;
}

}  // namespace dorvex
