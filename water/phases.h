#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "water/aqueous_species.h"

namespace dorvex::water {

// A solid a water may be saturated with, or a gas it may meet.
enum class PhaseKind { Mineral, Gas };

// A mineral or a gas as phreeqc.dat lists it under PHASES: what one mole of
// it dissolves to, written on the aqueous species (and water), and log K of
// that dissolution. Its saturation index is log IAP − log K, the ion
// activity product taken over `dissolvesTo`; a gas's is log10 of its
// partial pressure in atm.
struct Phase {
  std::string_view name;
  std::string_view formula;
  PhaseKind kind = PhaseKind::Mineral;
  std::array<ReactionTerm, 3> dissolvesTo{};
  AnalyticLogK logK;
};

// phreeqc.dat (PHREEQC 3.8.9). A phase added here is computed for every
// water; the report's tables say which are shown where.
inline constexpr std::array kPhases = {
    // CaCO3 = CO3-2 + Ca+2
    Phase{"Calcite",
          "CaCO3",
          PhaseKind::Mineral,
          {{{1, "Ca+2"}, {1, "CO3-2"}}},
          {-67.87, -5.1813e-2, 0, 30.25746}},
    // CaCO3 = CO3-2 + Ca+2
    Phase{"Aragonite",
          "CaCO3",
          PhaseKind::Mineral,
          {{{1, "Ca+2"}, {1, "CO3-2"}}},
          {-171.9773, -0.077993, 2903.293, 71.595}},
    // CaMg(CO3)2 = Ca+2 + Mg+2 + 2 CO3-2
    Phase{"Dolomite",
          "CaMg(CO3)2",
          PhaseKind::Mineral,
          {{{1, "Ca+2"}, {1, "Mg+2"}, {2, "CO3-2"}}},
          {31.283, -0.0898, -6438}},
    // CaSO4:2H2O = Ca+2 + SO4-2 + 2 H2O
    Phase{"Gypsum",
          "CaSO4:2H2O",
          PhaseKind::Mineral,
          {{{1, "Ca+2"}, {1, "SO4-2"}, {2, "H2O"}}},
          {72.244, -1.474e-2, -4040, -23.7823}},
    // CO2(g) = CO2
    Phase{"CO2(g)",
          "CO2",
          PhaseKind::Gas,
          {{{1, "CO2"}}},
          {10.5624, -2.3547e-2, -3972.8, 0, 5.8746e5, 1.9194e-5}},
};

inline constexpr std::size_t kPhaseCount = kPhases.size();

// The place of a phase in kPhases; a name that is not there does not compile.
consteval std::size_t PhaseIndex(std::string_view name) {
  for (std::size_t i = 0; i < kPhaseCount; ++i) {
    if (kPhases[i].name == name) return i;
  }
  throw "no phase of this name";
}

inline constexpr std::size_t kCalcite = PhaseIndex("Calcite");
inline constexpr std::size_t kCarbonDioxideGas = PhaseIndex("CO2(g)");

// Every term of a phase is water or a species of kSpecies: one that is
// neither does not compile.
static_assert(
    [] {
      for (const Phase& phase : kPhases) {
        for (const ReactionTerm& term : phase.dissolvesTo) {
          if (term.coefficient == 0 || term.on == "H2O") continue;
          bool found = false;
          for (const Species& species : kSpecies) found = found || species.formula == term.on;
          if (!found) return false;
        }
      }
      return true;
    }(),
    "a phase dissolves to water and the species of kSpecies alone");

}  // namespace dorvex::water
