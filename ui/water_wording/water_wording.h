#pragma once

#include <string>
#include <string_view>

#include "report/analysis_columns.h"
#include "water/dosing_chemical.h"
#include "water/water_error.h"

namespace dorvex {

// Why real water gave no result, in Japanese for the windows: what was
// refused or failed, with the values the reason names, its numbers in the
// user's decimal separator.
std::string WaterReasonText(const water::WaterReason& reason, std::string_view decimalSeparator);

// A chemical as the windows name it: its Japanese name, the formula beside
// it, "水酸化ナトリウム (NaOH)".
std::string ChemicalTitle(water::DosingChemical chemical);

// A sample row's problem as a window shows it: the model's reason in
// Japanese, or the problem the sample was read with; empty when it has none.
template <class Result>
std::string SampleProblemText(const SampleRow<Result>& row, std::string_view decimalSeparator) {
  return row.reason ? WaterReasonText(*row.reason, decimalSeparator) : row.problem;
}

}  // namespace dorvex
