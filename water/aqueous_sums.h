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
constexpr SpeciesSum ByCharge(int charge, bool except) {
  SpeciesSum sum;
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    const int magnitude = kSpecies[i].charge < 0 ? -kSpecies[i].charge : kSpecies[i].charge;
    if ((magnitude == charge) != except) sum.Add(i, 1);
  }
  return sum;
}

constexpr SpeciesSum OfComponent(std::size_t component) {
  SpeciesSum sum;
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    sum.Add(i, kFormedSpecies[i].composition[component]);
  }
  return sum;
}

constexpr SpeciesSum Charge() {
  SpeciesSum sum;
  for (std::size_t i = 0; i < kSpeciesCount; ++i) sum.Add(i, kSpecies[i].charge);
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
constexpr SpeciesSum Alkalinity() {
  SpeciesSum sum;
  for (const bool carbonate : {true, false}) {
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
      if (IsCarbonateSpecies(kFormedSpecies[i]) == carbonate) {
        sum.Add(i, kFormedSpecies[i].alkalinity);
      }
    }
  }
  return sum;
}

}  // namespace sums

inline constexpr SpeciesSum kCalciumSum = sums::OfComponent(ComponentIndex("Ca+2"));
inline constexpr SpeciesSum kCarbonSum = sums::OfComponent(ComponentIndex("CO3-2"));
inline constexpr SpeciesSum kChargeSum = sums::Charge();
inline constexpr SpeciesSum kAlkalinitySum = sums::Alkalinity();
inline constexpr SpeciesSum kSinglyChargedSum = sums::ByCharge(1, false);
inline constexpr SpeciesSum kDoublyChargedSum = sums::ByCharge(2, false);
// The solutes but the singly charged ones, whose sum the ionic strength has
// already formed.
inline constexpr SpeciesSum kOtherSolutesSum = sums::ByCharge(1, true);

}  // namespace dorvex::water
