#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace dorvex::water {

enum class DosingChemical {
  SodiumHydroxide,
  CalciumHydroxide,
  SodiumCarbonate,
  CarbonDioxide,
  HydrochloricAcid,
  SulphuricAcid,
};

// A chemical by its formula: what one mol of it brings the water. Its H
// and O are what make or take water as it reacts; the ions and carbon are
// conserved by every later reaction but calcite's.
struct ChemicalFormula {
  DosingChemical chemical;
  std::string_view name;  // as the formula is written: how the user names it
  double molarMass = 0;   // g/mol, IUPAC's: a product's delivered mass is weighed so
  double calcium = 0;
  double sodium = 0;
  double carbon = 0;
  double chloride = 0;
  double sulphate = 0;
  double hydrogen = 0;
  double oxygen = 0;
  // ½ Σ z² of the ions it gives in solution, per mol: how fast a dose
  // brings the water to the model's limit of ionic strength. CO2 gives none.
  double ionicStrength = 0;
};

inline constexpr std::array<ChemicalFormula, 6> kChemicals = {{
    {.chemical = DosingChemical::SodiumHydroxide,
     .name = "NaOH",
     .molarMass = 39.997,
     .sodium = 1,
     .hydrogen = 1,
     .oxygen = 1,
     .ionicStrength = 1},
    {.chemical = DosingChemical::CalciumHydroxide,
     .name = "Ca(OH)2",
     .molarMass = 74.092,
     .calcium = 1,
     .hydrogen = 2,
     .oxygen = 2,
     .ionicStrength = 3},
    {.chemical = DosingChemical::SodiumCarbonate,
     .name = "Na2CO3",
     .molarMass = 105.988,
     .sodium = 2,
     .carbon = 1,
     .oxygen = 3,
     .ionicStrength = 3},
    {.chemical = DosingChemical::CarbonDioxide,
     .name = "CO2",
     .molarMass = 44.009,
     .carbon = 1,
     .oxygen = 2},
    {.chemical = DosingChemical::HydrochloricAcid,
     .name = "HCl",
     .molarMass = 36.458,
     .chloride = 1,
     .hydrogen = 1,
     .ionicStrength = 1},
    {.chemical = DosingChemical::SulphuricAcid,
     .name = "H2SO4",
     .molarMass = 98.072,
     .sulphate = 1,
     .hydrogen = 2,
     .oxygen = 4,
     .ionicStrength = 3},
}};

static_assert(
    [] {
      for (std::size_t i = 0; i < kChemicals.size(); ++i) {
        if (static_cast<std::size_t>(kChemicals[i].chemical) != i) return false;
      }
      return true;
    }(),
    "kChemicals stands in the order of DosingChemical");

constexpr const ChemicalFormula& FormulaOf(DosingChemical chemical) {
  return kChemicals[static_cast<std::size_t>(chemical)];
}

// Equivalents of alkalinity one mol adds: its cations' charge less its
// anions' (CO2 adds none, yet lowers the pH).
constexpr double AlkalinityOf(const ChemicalFormula& formula) {
  return 2 * formula.calcium + formula.sodium - formula.chloride - 2 * formula.sulphate;
}

// A base raises the pH; an acid, or CO2, lowers it.
constexpr bool RaisesPh(const ChemicalFormula& formula) { return AlkalinityOf(formula) > 0; }

// The model balances charge and oxygen, not hydrogen: with the ions and
// carbon kept, those two fix the hydrogen. Each formula's own must be what
// they fix, or its H would silently count for nothing: the H its master
// species (Ca+2, Na+, Cl-, SO4-2, CO3-2) take besides the water its other
// oxygen forms.
static_assert(
    [] {
      for (const ChemicalFormula& formula : kChemicals) {
        const double masterCharge = AlkalinityOf(formula) - 2 * formula.carbon;
        const double otherOxygen = formula.oxygen - 3 * formula.carbon - 4 * formula.sulphate;
        if (formula.hydrogen != 2 * otherOxygen - masterCharge) return false;
      }
      return true;
    }(),
    "each formula's hydrogen is the one its charge and oxygen leave");

// The chemical whose formula is `name`, as written ("Ca(OH)2").
std::optional<DosingChemical> ChemicalNamed(std::string_view name);

}  // namespace dorvex::water
