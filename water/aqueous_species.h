#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "water/activity_model.h"
#include "water/ln10.h"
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
    Component{.formula = "Mg+2", .held = &MasterState::magnesium, .givenAsTotal = true},
    Component{.formula = "K+", .held = &MasterState::potassium, .givenAsTotal = true},
    // Held as an activity: its pairs join it with calcium, magnesium, sodium
    // and potassium at once, which no single free ion could carry.
    Component{.formula = "SO4-2", .held = &MasterState::lnSulphate},
    Component{.formula = "NO3-", .held = &MasterState::nitrate, .givenAsTotal = true},
};

// log10 K = A1 + A2·T + A3/T + A4·log10 T + A5/T² + A6·T², T in kelvin:
// phreeqc.dat's -analytic. A log K without temperature terms is A1 alone.
struct AnalyticLogK {
  double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0;
};

inline constexpr double kKilojoulesPerKilocalorie = 4.184;
// kJ/(mol K), the gas constant phreeqc.dat's enthalpies are read with.
inline constexpr double kGasConstant = 0.0083147;

// The van 't Hoff form of a reaction the database gives only log K at 25 °C
// and its enthalpy (kJ/mol): log K = log K₂₉₈ − ΔH (1/T − 1/298.15) / (R ln 10),
// which is A1 + A3/T.
constexpr AnalyticLogK VanTHoff(double logK298, double enthalpyKj) {
  const double slope = -enthalpyKj / (kGasConstant * kLn10);
  return {.a1 = logK298 - slope / 298.15, .a3 = slope};
}

// A term of a reaction: its coefficient and what it is written on, a
// component or a species listed before. A free ion given as a total may be
// taken twice (Na2SO4); its free molality then solves a quadratic. Components joined by " + " are
// added together before the rest: calcite's ions, whose product calcite's saturation fixes, for the
// calcium carbonate pairs.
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
    Species{"Mg+2", 2, {{{1, "Mg+2"}}}, {}, GammaParameters{5.5, 0.2}},
    Species{"K+", 1, {{{1, "K+"}}}, {}, GammaParameters{3.5, 0.015}},
    Species{"SO4-2", -2, {{{1, "SO4-2"}}}, {}, GammaParameters{5.0, -0.04}},
    Species{"NO3-", -1, {{{1, "NO3-"}}}, {}, GammaParameters{3, 0}},
    // SO4-2 + H+ = HSO4-
    Species{"HSO4-",
            -1,
            {{{1, "SO4-2"}, {1, "H+"}}},
            {-56.889, 0.006473, 2307.9, 19.8858},
            std::nullopt},
    // Ca+2 + SO4-2 = CaSO4
    Species{"CaSO4",
            0,
            {{{1, "Ca+2"}, {1, "SO4-2"}}},
            {1.478, 8.29e-3, -538.2},
            GammaParameters{0, 4.45e-2}},
    // Ca+2 + HSO4- = CaHSO4+; no temperature dependence in the database.
    Species{"CaHSO4+", 1, {{{1, "Ca+2"}, {1, "HSO4-"}}}, {1.08}, std::nullopt},
    // Mg+2 + H2O = MgOH+ + H+
    Species{"MgOH+",
            1,
            {{{1, "Mg+2"}, {1, "H2O"}, {-1, "H+"}}},
            VanTHoff(-11.44, 15.952 * kKilojoulesPerKilocalorie),
            GammaParameters{6.5, 0}},
    // Mg+2 + CO3-2 = MgCO3
    Species{"MgCO3", 0, {{{1, "Mg+2"}, {1, "CO3-2"}}}, {0.991, 0.00667}, std::nullopt},
    // Mg+2 + H+ + CO3-2 = MgHCO3+
    Species{"MgHCO3+",
            1,
            {{{1, "Mg+2"}, {1, "H+"}, {1, "CO3-2"}}},
            {48.6721, 0.03252849, -2614.335, -18.00263, 563713.9},
            GammaParameters{4, 0}},
    // Mg+2 + SO4-2 = MgSO4
    Species{
        "MgSO4", 0, {{{1, "Mg+2"}, {1, "SO4-2"}}}, {0, 9.64e-3, -136}, GammaParameters{0, 0.20}},
    // SO4-2 + MgSO4 = Mg(SO4)2-2
    Species{"Mg(SO4)2-2",
            -2,
            {{{1, "MgSO4"}, {1, "SO4-2"}}},
            {0, -1.51e-3, 0, 0, 8.604e4},
            GammaParameters{7, 0.047}},
    // Na+ + SO4-2 = NaSO4-
    Species{"NaSO4-",
            -1,
            {{{1, "Na+"}, {1, "SO4-2"}}},
            {-0.304, 4.51e-3, -28.9},
            GammaParameters{3.5, 0.1072}},
    // 2Na+ + SO4-2 = Na2SO4
    Species{"Na2SO4",
            0,
            {{{2, "Na+"}, {1, "SO4-2"}}},
            {15.432, -5.75e-3, -4796},
            GammaParameters{0, 8.85e-2}},
    // K+ + HCO3- = KHCO3
    Species{"KHCO3", 0, {{{1, "K+"}, {1, "HCO3-"}}}, VanTHoff(-0.35, 12), GammaParameters{0, 0.1}},
    // K+ + SO4-2 = KSO4-
    Species{"KSO4-",
            -1,
            {{{1, "K+"}, {1, "SO4-2"}}},
            {-3.0246, 9.986e-3, 0, 0, 1.093e5},
            GammaParameters{5.4, 0.19}},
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
