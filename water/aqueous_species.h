#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "water/activity_model.h"
#include "water/master_state.h"

namespace dorvex::water {

// What the solves hold of the water, as phreeqc.dat's master species.
struct Component {
  std::string_view formula;
  // ln a of the component, or its total in mol/kgw when `givenAsTotal`: the
  // free ion then follows from the total, which may be zero, and the ratios
  // of its pairs to it.
  Dual MasterState::*held = nullptr;
  bool givenAsTotal = false;
  double alkalinity = 0;  // eq/mol, as PHREEQC counts it
};

inline constexpr std::array kComponents = {
    Component{.formula = "H2O", .held = &MasterState::lnWater},
    Component{.formula = "H+", .held = &MasterState::lnHydrogen, .alkalinity = -1},
    Component{.formula = "Ca+2", .held = &MasterState::lnCalcium},
    Component{.formula = "CO3-2", .held = &MasterState::lnCarbonate, .alkalinity = 2},
    Component{.formula = "Na+", .held = &MasterState::sodium, .givenAsTotal = true},
    Component{.formula = "Cl-", .held = &MasterState::chloride, .givenAsTotal = true},
};

// log10 K = A1 + A2·T + A3/T + A4·log10 T + A5/T² + A6·T², T in kelvin:
// phreeqc.dat's -analytic. A log K without temperature terms is A1 alone.
struct AnalyticLogK {
  double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0;
};

// A term of a reaction: its coefficient and what it is written on, a
// component or a species listed before. Components joined by " + " are added
// together before the rest: calcite's ions, whose product calcite's
// saturation fixes, for the calcium carbonate pairs.
struct ReactionTerm {
  double coefficient = 0;
  std::string_view on;
};

// A species as phreeqc.dat lists it. Its reaction forms it from what it is
// written on: the terms on the left of the database's "=" count positive, the
// products other than the species itself negative. A component's own species
// is formed from the component alone, with log K 0.
struct Species {
  std::string_view formula;
  int charge = 0;
  std::array<ReactionTerm, 3> reaction{};
  AnalyticLogK logK;
  // -gamma; without it a charged species follows Davies, a neutral one 0.1·I.
  std::optional<GammaParameters> gamma;
};

// phreeqc.dat (PHREEQC 3.8.9). Every sum over the species runs in this order,
// which decides the sums' last bits: a species added to the model goes
// anywhere after the ones it is written on, the order of the others stays.
inline constexpr std::array kSpecies = {
    // H2O = OH- + H+
    Species{"OH-",
            -1,
            {{{1, "H2O"}, {-1, "H+"}}},
            {293.29227, 0.1360833, -10576.913, -123.73158, 0, -6.996455e-5},
            GammaParameters{3.5, 0}},
    Species{"H+", 1, {{{1, "H+"}}}, {}, GammaParameters{9, 0}},
    Species{"Ca+2", 2, {{{1, "Ca+2"}}}, {}, GammaParameters{5, 0.165}},
    Species{"CO3-2", -2, {{{1, "CO3-2"}}}, {}, GammaParameters{5.4, 0}},
    // CO3-2 + H+ = HCO3-
    Species{"HCO3-",
            -1,
            {{{1, "CO3-2"}, {1, "H+"}}},
            {107.8871, 0.03252849, -5151.79, -38.92561, 563713.9},
            GammaParameters{5.4, 7.8e-3}},
    // CO3-2 + 2H+ = CO2 + H2O
    Species{"CO2",
            0,
            {{{1, "CO3-2"}, {2, "H+"}, {-1, "H2O"}}},
            {464.1965, 0.09344813, -26986.16, -165.75951, 2248628.9},
            GammaParameters{0, 0.066}},
    // 2CO2 = (CO2)2
    Species{"(CO2)2", 0, {{{2, "CO2"}}}, {27.623, -3.834e-2, -5361}, GammaParameters{0, 0.066}},
    // Ca+2 + H2O = CaOH+ + H+; the database gives no temperature dependence.
    Species{"CaOH+", 1, {{{1, "Ca+2"}, {1, "H2O"}, {-1, "H+"}}}, {-12.78}, std::nullopt},
    // Ca+2 + CO3-2 = CaCO3
    Species{"CaCO3",
            0,
            {{{1, "Ca+2 + CO3-2"}}},
            {-1228.732, -0.29944, 35512.75, 485.818},
            std::nullopt},
    // Ca+2 + CO3-2 + H+ = CaHCO3+
    Species{"CaHCO3+",
            1,
            {{{1, "Ca+2 + CO3-2"}, {1, "H+"}}},
            {56.273, -4.1779e-2, -11194},
            GammaParameters{6, 0}},
    Species{"Na+", 1, {{{1, "Na+"}}}, {}, GammaParameters{4.08, 0.082}},
    // Na+ + HCO3- = NaHCO3
    Species{"NaHCO3",
            0,
            {{{1, "Na+"}, {1, "HCO3-"}}},
            {-3.589, 7.94e-3, 273},
            GammaParameters{0, 0.151}},
    Species{"Cl-", -1, {{{1, "Cl-"}}}, {}, GammaParameters{3.63, 0.017}},
    // H+ + Cl- = HCl
    Species{
        "HCl", 0, {{{1, "H+"}, {1, "Cl-"}}}, {0.334, -2.684e-3, 1.015}, GammaParameters{0, 0.4256}},
};

inline constexpr std::size_t kSpeciesCount = kSpecies.size();
inline constexpr std::size_t kComponentCount = kComponents.size();

// The place of a species in kSpecies; a formula that is not there does not compile.
consteval std::size_t SpeciesIndex(std::string_view formula) {
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    if (kSpecies[i].formula == formula) return i;
  }
  throw "no species of this formula";
}

consteval std::size_t ComponentIndex(std::string_view formula) {
  for (std::size_t i = 0; i < kComponentCount; ++i) {
    if (kComponents[i].formula == formula) return i;
  }
  throw "no component of this formula";
}

}  // namespace dorvex::water
