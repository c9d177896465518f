#pragma once

#include <QString>

#include "water/dosing_chemical.h"

namespace dorvex {

// A chemical as the window offers it: its Japanese name, the formula beside
// it, "水酸化ナトリウム (NaOH)".
QString ChemicalTitle(water::DosingChemical chemical);

}  // namespace dorvex
