#include "water/given_water.h"

#include <algorithm>
#include <cmath>

#include "water/activity_model.h"
#include "water/ln10.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

// Kw = a(OH-)·a(H+) in pure water.
double IonProductOfWater(const WaterConstants& constants) {
  return std::pow(10.0, constants.logK.species[SpeciesIndex("OH-")]);
}

struct GivenWaterEquations {
  const WaterConstants& constants;
  const GivenWater& water;

  MasterState State(const DualUnknowns& u) const {
    return {.lnCalcium = u[kGivenLnCalcium],
            .lnCarbonate = u[kGivenLnCarbonate],
            .lnHydrogen = water.lnHydrogen,
            .sodium = SodiumWithCounterIon(water.sodiumChloride, u[kGivenCounterIon]),
            .chloride = ChlorideWithCounterIon(water.sodiumChloride, u[kGivenCounterIon]),
            .lnIonicStrength = u[kGivenLnIonicStrength],
            .lnWater = u[kGivenLnWater]};
  }

  void operator()(const DualUnknowns& u, DualUnknowns& r) const {
    const SpeciesSums sums = Speciate(State(u), constants);
    r[0] = Log(sums.calcium) - std::log(water.calcium);
    r[1] = water.carbonateGiven == CarbonateGiven::Total
               ? Log(sums.carbon) - std::log(water.carbonate)
               : (1 / water.carbonate) * (sums.alkalinity - water.carbonate);
    r[2] = (1 / (water.calcium + water.carbonate)) * sums.charge;
    r[3] = Log(sums.ionicStrength) - u[kGivenLnIonicStrength];
    r[4] = Log(sums.water) - u[kGivenLnWater];
  }
};

}  // namespace

// Zero counts as chloride, so that the amount always moves one ion: a
// derivative of zero on both sides would make the Jacobian singular.
Dual SodiumWithCounterIon(double sodiumChloride, const Dual& counterIon) {
  return counterIon.value < 0 ? sodiumChloride - counterIon : Dual(sodiumChloride);
}

Dual ChlorideWithCounterIon(double sodiumChloride, const Dual& counterIon) {
  return counterIon.value >= 0 ? sodiumChloride + counterIon : Dual(sodiumChloride);
}

Unknowns ColdStart(const WaterConstants& constants, const GivenWater& water) {
  const auto& k = constants.logK.species;
  const double hydrogen = std::exp(water.lnHydrogen);
  const double hydroxide = IonProductOfWater(constants) / hydrogen;
  const double bicarbonatePerCarbonate = std::pow(10.0, k[SpeciesIndex("HCO3-")]) * hydrogen;
  const double dioxidePerCarbonate = std::pow(10.0, k[SpeciesIndex("CO2")]) * hydrogen * hydrogen;
  double carbonate = 0;
  if (water.carbonateGiven == CarbonateGiven::Total) {
    carbonate = water.carbonate / (1 + bicarbonatePerCarbonate + dioxidePerCarbonate);
  } else {
    const double carbonateAlkalinity =
        std::max(water.carbonate - hydroxide + hydrogen, 1e-3 * water.carbonate);
    carbonate = carbonateAlkalinity / (2 + bicarbonatePerCarbonate);
  }
  // The counter-ion roughly doubles what the water's own ions contribute.
  const double ionicStrength = std::clamp(
      water.sodiumChloride + 3 * water.calcium + 1.5 * water.carbonate + hydrogen + hydroxide, 1e-6,
      2.0);
  const double lnDivalentGamma =
      ActivityModel(constants.debyeHuckel, ionicStrength).Davies(2).value;
  Unknowns start{};
  start[kGivenLnCalcium] = std::log(water.calcium) + lnDivalentGamma;
  start[kGivenLnCarbonate] = std::log(carbonate) + lnDivalentGamma;
  start[kGivenCounterIon] = 0;
  start[kGivenLnIonicStrength] = std::log(ionicStrength);
  start[kGivenLnWater] =
      std::log1p(-kWaterActivityPerSolute * (2 * water.sodiumChloride + 2 * ionicStrength));
  return start;
}

bool SolveGivenWater(const WaterConstants& constants, const GivenWater& water,
                     const Unknowns& start, SolvedWater& solved) {
  const double scale = water.calcium + water.carbonate + water.sodiumChloride;
  const NewtonSystem system{.size = 5,
                            .maxStep = {kLogMaxStep, kLogMaxStep, 1.0, kLogMaxStep, kLogMaxStep},
                            .tolerance = {kLogTolerance, kLogTolerance, kAmountTolerance * scale,
                                          kLogTolerance, kLogTolerance}};
  const GivenWaterEquations equations{constants, water};
  solved.unknowns = start;
  if (!SolveNewton(system, std::cref(equations), solved.unknowns)) return false;
  solved.sums = Speciate(equations.State(AsConstants(solved.unknowns)), constants);
  return true;
}

void RefuseImpossibleWater(const WaterConstants& constants, const GivenWater& water) {
  const double ph = -water.lnHydrogen / kLn10;
  const double hydrogen = std::exp(water.lnHydrogen);
  const double hydroxide = IonProductOfWater(constants) / hydrogen;
  // An estimate from the totals alone, the hydrogen or hydroxide ion with
  // its counter-ion: the ion pairs lower it a little, the activity
  // coefficients raise it.
  RequireIonicStrength(water.sodiumChloride + 2 * water.calcium + 0.5 * water.carbonate +
                           std::max(hydrogen, hydroxide),
                       ph);
  if (water.carbonateGiven != CarbonateGiven::Alkalinity) return;
  GivenWater bare = water;
  bare.carbonateGiven = CarbonateGiven::Total;
  bare.carbonate = 1e-9 * water.carbonate;  // carbonate that adds no alkalinity to speak of
  SolvedWater solved;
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
