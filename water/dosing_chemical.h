#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "water/aqueous_species.h"
#include "water/reaction_network.h"

namespace dorvex::water {

enum class DosingChemical {
  SodiumHydroxide,
  CalciumHydroxide,
  SodiumCarbonate,
  CarbonDioxide,
  HydrochloricAcid,
  SulphuricAcid,
  SodiumBicarbonate,
  MagnesiumHydroxide,
};

// A chemical by its formula: what one mol of it brings the water, written
// on the model's components as PHREEQC writes a reactant (NaOH is Na+ +
// H2O − H+). Its ions and carbon are conserved by every later reaction but
// calcite's; its water and H+ are what make or take water as it reacts.
// Which way it moves the pH is the solve's to find, not the formula's:
// sodium bicarbonate raises the pH of an acid water and lowers it above
// about 8.3.
struct ChemicalFormula {
  DosingChemical chemical;
  std::string_view name;  // as the formula is written: how the user names it
  double molarMass = 0;   // g/mol, IUPAC's: a product's delivered mass is weighed so
  std::array<ReactionTerm, 3> madeOf{};
  // ½ Σ z² of the ions it gives in solution, per mol: how fast a dose
  // brings the water to the model's limit of ionic strength. CO2 gives none.
  double ionicStrength = 0;
};

inline constexpr std::array<ChemicalFormula, 8> kChemicals = {{
    {DosingChemical::SodiumHydroxide, "NaOH", 39.997, {{{1, "Na+"}, {1, "H2O"}, {-1, "H+"}}}, 1},
    {DosingChemical::CalciumHydroxide,
     "Ca(OH)2",
     74.092,
     {{{1, "Ca+2"}, {2, "H2O"}, {-2, "H+"}}},
     3},
    {DosingChemical::SodiumCarbonate, "Na2CO3", 105.988, {{{2, "Na+"}, {1, "CO3-2"}}}, 3},
    {DosingChemical::CarbonDioxide, "CO2", 44.009, {{{1, "CO3-2"}, {2, "H+"}, {-1, "H2O"}}}, 0},
    {DosingChemical::HydrochloricAcid, "HCl", 36.458, {{{1, "H+"}, {1, "Cl-"}}}, 1},
    {DosingChemical::SulphuricAcid, "H2SO4", 98.072, {{{2, "H+"}, {1, "SO4-2"}}}, 3},
    {DosingChemical::SodiumBicarbonate,
     "NaHCO3",
     84.007,
     {{{1, "Na+"}, {1, "CO3-2"}, {1, "H+"}}},
     1},
    {DosingChemical::MagnesiumHydroxide,
     "Mg(OH)2",
     58.320,
     {{{1, "Mg+2"}, {2, "H2O"}, {-2, "H+"}}},
     3},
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

// Moles of each component in one mol of the chemical.
constexpr Composition CompositionOf(const ChemicalFormula& formula) {
  Composition composition{};
  for (const ReactionTerm& term : formula.madeOf) {
    if (term.coefficient == 0) break;
    composition[*network::FindComponent(term.on)] += term.coefficient;
  }
  return composition;
}

// The model keeps the water's charge imbalance through every reaction: a
// chemical that brought charge would change it unseen. Each formula is
// neutral and written on components alone.
static_assert(
    [] {
      for (const ChemicalFormula& formula : kChemicals) {
        double charge = 0;
        for (const ReactionTerm& term : formula.madeOf) {
          if (term.coefficient == 0) break;
          const auto component = network::FindComponent(term.on);
          if (!component) return false;
          charge += term.coefficient * network::ComponentCharge(*component);
        }
        if (charge != 0) return false;
      }
      return true;
    }(),
    "each chemical is neutral and written on the components");

// The chemical whose formula is `name`, as written ("Ca(OH)2").
std::optional<DosingChemical> ChemicalNamed(std::string_view name);

}  // namespace dorvex::water
