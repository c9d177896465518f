#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "water/water_constants.h"
#include "water/water_problem.h"

namespace dorvex::water {

// The water an analysis describes at its pH: carbon from the alkalinity
// (eq/kgw, as PHREEQC counts it). `totals.carbon` and the imbalance are
// found; with `balanceOn`, that ion's total is changed until Σ z·m = 0.
// False when the solve does not converge.
bool SolveAnalysedAtPh(const WaterConstants& constants, const WaterTotals& totals, double ph,
                       double alkalinity, ChargeBalanceOn balanceOn, SolvedWater& solved);

// The water of given totals and imbalance, its pH floating: the same water
// at another temperature, or after a chemical is added. Starts from `near`.
bool SolveAnalysedClosed(const WaterConstants& constants, const WaterTotals& totals,
                         const MasterValues& near, SolvedWater& solved);

// mol of O per kg of water, the water's own and its solutes': what the
// mass of water follows from.
double OxygenPerKilogramWater(const SolvedWater& water);

// The pH at which the water, its calcium and alkalinity held, is saturated
// with calcite; none when no pH saturates it.
std::optional<double> CalciteSaturationPh(const WaterConstants& constants, const SolvedWater& water,
                                          double alkalinity);

// A water after reaching equilibrium with calcite (and a gas of CO2).
struct ReactedWater {
  SolvedWater water{};
  double calcitePrecipitated = 0;  // mol per the 1 kg of water the water started with
  double carbonDioxideLost = 0;    // mol, to the gas; negative: taken up
  // kg: precipitating calcite from bicarbonate makes water, which PHREEQC
  // follows from the oxygen the water keeps.
  double massOfWater = 1;
};

// Calcite, and nothing else, enters or leaves (the CCPP of a closed system).
// False when the solve does not converge.
bool EquilibrateWithCalcite(const WaterConstants& constants, const SolvedWater& water,
                            ReactedWater& reacted);

// Calcite, and CO2 with a gas of log10 pCO2 `logPartialPressure` (atm).
bool EquilibrateWithCalciteAndGas(const WaterConstants& constants, const SolvedWater& water,
                                  double logPartialPressure, ReactedWater& reacted);

// The refusals (WaterError) of an alkalinity no water at the pH can hold,
// found before any solve: one not above what the water has without
// carbonate (its hydroxide), and one that would need CO2 clearly above the
// model's 1 atm, whose message names the most alkalinity the pH allows.
void RefuseImpossibleAlkalinity(const WaterConstants& constants, const WaterTotals& totals,
                                double ph, double alkalinity);

// A water after a chemical is added: `amounts` and `oxygen` (its water's
// and its solutes') are mol in the system that held 1 kg of water, the
// imbalance kept. The pH floats and the mass of water follows from the
// oxygen, for a chemical that brings OH or takes H makes or consumes water.
// `reacted.water.totals` are per kg of its water. Starts from `near`
// (its mass of water included). False when a solve does not converge.
bool SolveAnalysedWithOxygen(const WaterConstants& constants, const WaterTotals& amounts,
                             double oxygen, const MasterValues& near, ReactedWater& reacted);

// The saturation index of the phase at `phase` in kPhases in a solved water.
double SaturationIndexOf(const WaterConstants& constants, const SolvedWater& water,
                         std::size_t phase);

// log10 pCO2 (atm) of a solved water: the saturation index of CO2(g).
double LogCarbonDioxidePressure(const WaterConstants& constants, const SolvedWater& water);

}  // namespace dorvex::water
