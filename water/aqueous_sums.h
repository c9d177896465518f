#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "water/aqueous_species.h"
#include "water/reaction_network.h"

namespace dorvex::water {

// The sums a speciation forms over its species, Σ coefficient·m, each term
// by term in the order of its terms: the order decides a sum's last bits, and
// through them every result's.
struct SumTerm {
  std::size_t species = 0;
  double coefficient = 0;
};

struct SpeciesSum {
  std::array<SumTerm, kSpeciesCount> terms{};
  std::size_t size = 0;

  constexpr void Add(std::size_t species, double coefficient) {
    if (coefficient != 0) terms[size++] = {species, coefficient};
  }
};

namespace sums {

// Σ m of the species of charge ±`charge`, or, with `except`, of all others.
constexpr SpeciesSum ByCharge(const SpeciesSelection& selection, int charge, bool except) {
  SpeciesSum sum;
  for (std::size_t k = 0; k < selection.species.size; ++k) {
    const std::size_t i = selection.species.at[k];
    const int magnitude = kSpecies[i].charge < 0 ? -kSpecies[i].charge : kSpecies[i].charge;
    if ((magnitude == charge) != except) sum.Add(i, 1);
  }
  return sum;
}

constexpr SpeciesSum OfComponent(const SpeciesSelection& selection, std::size_t component) {
  SpeciesSum sum;
  for (std::size_t k = 0; k < selection.species.size; ++k) {
    const std::size_t i = selection.species.at[k];
    sum.Add(i, kFormedSpecies[i].composition[component]);
  }
  return sum;
}

constexpr SpeciesSum Charge(const SpeciesSelection& selection) {
  SpeciesSum sum;
  for (std::size_t k = 0; k < selection.species.size; ++k) {
    const std::size_t i = selection.species.at[k];
    sum.Add(i, kSpecies[i].charge);
  }
  return sum;
}

// The oxygen of one mole of each component: a species' follows from its
// composition (CO2 = CO3-2 + 2H+ − H2O holds 3 − 1).
constexpr double OxygenOf(std::string_view component) {
  if (component == "H2O") return 1;
  if (component == "CO3-2" || component == "NO3-") return 3;
  if (component == "SO4-2") return 4;
  return 0;
}

constexpr SpeciesSum Oxygen(const SpeciesSelection& selection) {
  SpeciesSum sum;
  for (std::size_t k = 0; k < selection.species.size; ++k) {
    const std::size_t i = selection.species.at[k];
    double oxygen = 0;
    for (std::size_t c = 0; c < kComponentCount; ++c) {
      oxygen += OxygenOf(kComponents[c].formula) * kFormedSpecies[i].composition[c];
    }
    sum.Add(i, oxygen);
  }
  return sum;
}

// Made of carbonate, H+ and water alone.
constexpr bool IsCarbonateSpecies(const FormedSpecies& f) {
  for (std::size_t c = 0; c < kComponentCount; ++c) {
    const std::string_view formula = kComponents[c].formula;
    if (formula == "CO3-2" ? f.composition[c] == 0
                           : f.composition[c] != 0 && formula != "H+" && formula != "H2O") {
      return false;
    }
  }
  return true;
}

// The carbonate species first, then the others: the order alkalinity has
// always been summed in.
constexpr SpeciesSum Alkalinity(const SpeciesSelection& selection) {
  SpeciesSum sum;
  for (const bool carbonate : {true, false}) {
    for (std::size_t k = 0; k < selection.species.size; ++k) {
      const std::size_t i = selection.species.at[k];
      if (IsCarbonateSpecies(kFormedSpecies[i]) == carbonate) {
        sum.Add(i, kFormedSpecies[i].alkalinity);
      }
    }
  }
  return sum;
}

}  // namespace sums

// The sums a solve needs over the species it holds.
struct SelectionSums {
  SpeciesSum calcium;
  SpeciesSum carbon;
  SpeciesSum sulphate;
  SpeciesSum charge;
  SpeciesSum alkalinity;
  SpeciesSum oxygen;  // in the solutes: with the water's own, the mass of water follows
  SpeciesSum singlyCharged;
  SpeciesSum doublyCharged;
  // The solutes but the singly charged ones, whose sum the ionic strength has
  // already formed.
  SpeciesSum otherSolutes;
};

// A set of species with the sums over them.
struct SpeciesModel {
  SpeciesSelection selection;
  SelectionSums sums;
};

constexpr SpeciesModel ModelOf(const SpeciesSelection& selection) {
  return {.selection = selection,
          .sums = {.calcium = sums::OfComponent(selection, ComponentIndex("Ca+2")),
                   .carbon = sums::OfComponent(selection, ComponentIndex("CO3-2")),
                   .sulphate = sums::OfComponent(selection, ComponentIndex("SO4-2")),
                   .charge = sums::Charge(selection),
                   .alkalinity = sums::Alkalinity(selection),
                   .oxygen = sums::Oxygen(selection),
                   .singlyCharged = sums::ByCharge(selection, 1, false),
                   .doublyCharged = sums::ByCharge(selection, 2, false),
                   .otherSolutes = sums::ByCharge(selection, 1, true)}};
}

inline constexpr SpeciesModel kCalciumCarbonateWater = ModelOf(kCalciumCarbonateSpecies);
inline constexpr SpeciesModel kAnalysedWater = ModelOf(kAnalysedWaterSpecies);

}  // namespace dorvex::water
