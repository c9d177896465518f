#pragma once

#include <string>
#include <string_view>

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

}  // namespace dorvex
