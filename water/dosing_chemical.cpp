/*
 * Finds a chemical by its written formula through a scan of kChemicals, exact matches only.
 */
#include "water/dosing_chemical.h"

namespace dorvex::water {

std::optional<DosingChemical> ChemicalNamed(std::string_view name) {
  for (const ChemicalFormula& formula : kChemicals) {
    if (formula.name == name) return formula.chemical;
  }
  return std::nullopt;
}

}  // namespace dorvex::water
