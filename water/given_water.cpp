/*
 * Turns a water given by its pH, calcium, carbonate (as a total or as alkalinity) and NaCl
 * background into a speciation solve. ColdStart guesses the master values from ideal carbonate
 * speciation. SolveGivenWater balances calcium, carbon or alkalinity, and charge on the
 * counter-ion, from any start. RefuseImpossibleWater turns a water outside the model into a
 * WaterError.
 */
#include "water/given_water.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "water/activity_model.h"
#include "water/ln10.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

// Kw = a(OH-)·a(H+) in pure water.
double IonProductOfWater(const WaterConstants& constants) {
  return std::pow(10.0, constants.logK.species[SpeciesIndex("OH-")]);
}

}  // namespace

MasterValues ColdStart(const WaterConstants& constants, const GivenWater& water) {
  const auto& k = constants.logK.species;
  const double hydrogen = std::exp(water.lnHydrogen);
  const double hydroxide = IonProductOfWater(constants) / hydrogen;
  // These are ideal ratios to free carbonate, taking activities as amounts: HCO3- is K·a(H+) times
  // CO3-2, and CO2 is K·a(H+)² times it.
  const double bicarbonatePerCarbonate = std::pow(10.0, k[SpeciesIndex("HCO3-")]) * hydrogen;
  const double dioxidePerCarbonate = std::pow(10.0, k[SpeciesIndex("CO2")]) * hydrogen * hydrogen;
  double carbonate = 0;
  if (water.carbonateGiven == CarbonateGiven::Total) {
    // Total carbon is split over CO3-2, HCO3- and CO2, so free carbonate is the total over one
    // plus both ratios.
    carbonate = water.carbonate / (1 + bicarbonatePerCarbonate + dioxidePerCarbonate);
  } else {
    // Carbonate alkalinity is the alkalinity less OH- plus H+. It is floored at a thousandth of
    // the alkalinity so that a water dominated by hydroxide still gives a positive carbonate and a
    // finite logarithm.
    const double carbonateAlkalinity =
        std::max(water.carbonate - hydroxide + hydrogen, 1e-3 * water.carbonate);
    // Carbonate alkalinity counts CO3-2 twice and HCO3- once, hence the divisor of two plus the
    // bicarbonate ratio.
    carbonate = carbonateAlkalinity / (2 + bicarbonatePerCarbonate);
  }
  // The counter-ion roughly doubles what the water's own ions contribute.
  const double ionicStrength = std::clamp(
      water.sodiumChloride + 3 * water.calcium + 1.5 * water.carbonate + hydrogen + hydroxide, 1e-6,
      2.0);
  // The Davies coefficient of a divalent ion, at the strength clamped above, turns the calcium and
  // carbonate amounts into log activities.
  const double lnDivalentGamma =
      ActivityModel(constants.debyeHuckel, ionicStrength).Davies(2).value;
  // The activity of water starts lowered in proportion to the solutes through log1p.
  return {std::log(water.calcium) + lnDivalentGamma,
          std::log(carbonate) + lnDivalentGamma,
          water.lnHydrogen,
          std::log(ionicStrength),
          std::log1p(-kWaterActivityPerSolute * (2 * water.sodiumChloride + 2 * ionicStrength)),
          -std::numeric_limits<double>::infinity(),
          0,
          1};
}

bool SolveGivenWater(const WaterConstants& constants, const GivenWater& water,
                     const MasterValues& start, SolvedWater& solved) {
  // With alkalinity given, the carbon total stays zero and an alkalinity balance stands in for the
  // carbon balance.
  const bool total = water.carbonateGiven == CarbonateGiven::Total;
  Problem problem{.species = SpeciesSet::CalciumCarbonate,
                  .totals = {.calcium = water.calcium,
                             .sodium = water.sodiumChloride,
                             .chloride = water.sodiumChloride,
                             .carbon = total ? water.carbonate : 0},
                  .lnHydrogen = water.lnHydrogen,
                  .balanceOn = ChargeBalanceOn::CounterIon,
                  .alkalinity = total ? 0 : water.carbonate,
                  .amountScale = water.calcium + water.carbonate + water.sodiumChloride};
  problem.Add(Balance::Calcium);
  problem.Add(total ? Balance::Carbon : Balance::Alkalinity);
  problem.Add(Balance::Charge);
  // CompleteBalances runs after the three Adds and before Solve.
  CompleteBalances(problem);
  return Solve(constants, problem, start, solved);
}

void RefuseImpossibleWater(const WaterConstants& constants, const GivenWater& water) {
  // For example, a lnHydrogen of −16.118 gives pH 7.0.
  const double ph = -water.lnHydrogen / kLn10;
  const double hydrogen = std::exp(water.lnHydrogen);
  const double hydroxide = IonProductOfWater(constants) / hydrogen;
  // An estimate from the totals alone, the hydrogen or hydroxide ion with
  // its counter-ion: the ion pairs lower it a little, the activity
  // coefficients raise it.
  RequireIonicStrength(water.sodiumChloride + 2 * water.calcium + 0.5 * water.carbonate +
                           std::max(hydrogen, hydroxide),
                       ph);
  // A water given by its total carbonate only needs the ionic strength check.
  if (water.carbonateGiven != CarbonateGiven::Alkalinity) return;
  GivenWater bare = water;
  bare.carbonateGiven = CarbonateGiven::Total;
  // The bare water's alkalinity is then that of its hydroxide alone.
  bare.carbonate = 1e-9 * water.carbonate;  // carbonate that adds no alkalinity to speak of
  SolvedWater solved;
  // If the bare water already reaches the stated alkalinity, no positive carbonate can supply the
  // rest. A bare solve that fails refuses nothing here.
  if (SolveGivenWater(constants, bare, ColdStart(constants, bare), solved) &&
      solved.sums.alkalinity.value >= water.carbonate) {
    throw WaterError({.code = WaterReasonCode::AlkalinityLeavesNoCarbonate,
                      .value = water.carbonate,
                      .limit = solved.sums.alkalinity.value,
                      .ph = ph},
                     "at pH " + PhText(ph) + " the alkalinity " + NumberText(water.carbonate) +
                         " eq/kgw is not above the " + ComputedText(solved.sums.alkalinity.value) +
                         " eq/kgw of the water's hydroxide alone, which leaves no carbonate");
  }
}

}  // namespace dorvex::water
