#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "numeric/newton.h"
#include "water/master_state.h"
#include "water/solution_composition.h"
#include "water/water_constants.h"

namespace dorvex::water {

// A water by what it holds, mol per kg of water: what reactions conserve.
// Dosing a chemical adds to these; calcite and CO2 exchange take from them.
struct WaterTotals {
  double calcium = 0;
  double magnesium = 0;
  double sodium = 0;
  double potassium = 0;
  double chloride = 0;
  double sulphate = 0;  // S(6)
  double nitrate = 0;   // N(5)
  double carbon = 0;    // C(4)
  // Σ z·m of the water as analysed, eq/kgw. A laboratory's analysis rarely
  // balances; PHREEQC keeps the imbalance through every reaction (the
  // chemicals added are neutral), and so does this model.
  double chargeImbalance = 0;
};

// What a solve of a whole water holds, as plain numbers: the unknowns a
// problem solves for are among these, the rest it holds or derives.
enum Master : std::size_t {
  kMasterLnCalcium,
  kMasterLnCarbonate,
  kMasterLnHydrogen,
  kMasterLnIonicStrength,
  kMasterLnWater,
  kMasterLnSulphate,
  // Sodium or chloride added to balance the charge of an analysis, mol/kgw.
  kMasterCounterIon,
  // kg: the water the 1 kg of water before a reaction has become.
  kMasterMassOfWater,
  kMasterCount,
};
using MasterValues = std::array<double, kMasterCount>;

// The ion an analysis is balanced on when asked to be. CounterIon adds
// chloride where the charge is positive and sodium where it is negative, as
// the sweep's and the CCPP's waters are made electroneutral.
enum class ChargeBalanceOn { Nothing, Sodium, Chloride, CounterIon };

// A water solved: its masters, its totals and the state its species follow from.
struct SolvedAnalysedWater {
  MasterValues masters{};
  // Per kg of its water; carbon and the imbalance filled in where the
  // problem found them.
  WaterTotals totals{};
  MasterState state{};
  SpeciesSums sums{};
  double ph = 0;
};

// The water an analysis describes at its pH: carbon from the alkalinity
// (eq/kgw, as PHREEQC counts it). `totals.carbon` and the imbalance are
// found; with `balanceOn`, that ion's total is changed until Σ z·m = 0.
// False when the solve does not converge.
bool SolveAnalysedAtPh(const WaterConstants& constants, const WaterTotals& totals, double ph,
                       double alkalinity, ChargeBalanceOn balanceOn, SolvedAnalysedWater& solved);

// The water of given totals and imbalance, its pH floating: the same water
// at another temperature, or after a chemical is added. Starts from `near`.
bool SolveAnalysedClosed(const WaterConstants& constants, const WaterTotals& totals,
                         const MasterValues& near, SolvedAnalysedWater& solved);

// mol of O per kg of water, the water's own and its solutes': what the
// mass of water follows from.
double OxygenPerKilogramWater(const SolvedAnalysedWater& water);

// The pH at which the water, its calcium and alkalinity held, is saturated
// with calcite; none when no pH saturates it.
std::optional<double> CalciteSaturationPh(const WaterConstants& constants,
                                          const SolvedAnalysedWater& water, double alkalinity);

// A water after reaching equilibrium with calcite (and a gas of CO2).
struct ReactedWater {
  SolvedAnalysedWater water{};
  double calcitePrecipitated = 0;  // mol per the 1 kg of water the water started with
  double carbonDioxideLost = 0;    // mol, to the gas; negative: taken up
  // kg: precipitating calcite from bicarbonate makes water, which PHREEQC
  // follows from the oxygen the water keeps.
  double massOfWater = 1;
};

// Calcite, and nothing else, enters or leaves (the CCPP of a closed system).
// False when the solve does not converge.
bool EquilibrateWithCalcite(const WaterConstants& constants, const SolvedAnalysedWater& water,
                            ReactedWater& reacted);

// Calcite, and CO2 with a gas of log10 pCO2 `logPartialPressure` (atm).
bool EquilibrateWithCalciteAndGas(const WaterConstants& constants, const SolvedAnalysedWater& water,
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
double SaturationIndexOf(const WaterConstants& constants, const SolvedAnalysedWater& water,
                         std::size_t phase);

// log10 pCO2 (atm) of a solved water: the saturation index of CO2(g).
double LogCarbonDioxidePressure(const WaterConstants& constants, const SolvedAnalysedWater& water);

}  // namespace dorvex::water
