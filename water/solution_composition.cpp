#include "water/solution_composition.h"

#include <cmath>
#include <optional>

#include "water/activity_model.h"
#include "water/ln10.h"

namespace dorvex::water {

SpeciesSums Speciate(const MasterState& s, const WaterConstants& constants) {
  const LogK& k = constants.logK;
  const ActivityModel activity(constants.debyeHuckel, std::exp(s.lnIonicStrength.value));
  // ln γ of a species of `charge`, with phreeqc.dat's -gamma where it has one.
  const auto lnGamma = [&](int charge, std::optional<GammaParameters> gamma) {
    const LnGamma g = activity.Of(ActivityOf(charge, gamma));
    return Scaled(s.lnIonicStrength, g.value, g.slope);
  };

  const Dual lnBicarbonateActivity = kLn10 * k.bicarbonate + s.lnCarbonate + s.lnHydrogen;
  const Dual lnCarbonDioxideActivity =
      kLn10 * k.carbonDioxide + s.lnCarbonate + 2 * s.lnHydrogen - s.lnWater;
  const Dual lnCalciumCarbonate = s.lnCalcium + s.lnCarbonate;

  const Dual hydrogen = Exp(s.lnHydrogen - lnGamma(1, GammaParameters{9, 0}));
  const Dual hydroxide =
      Exp(kLn10 * k.water + s.lnWater - s.lnHydrogen - lnGamma(-1, GammaParameters{3.5, 0}));
  const Dual calcium = Exp(s.lnCalcium - lnGamma(2, GammaParameters{5, 0.165}));
  const Dual carbonate = Exp(s.lnCarbonate - lnGamma(-2, GammaParameters{5.4, 0}));
  const Dual bicarbonate = Exp(lnBicarbonateActivity - lnGamma(-1, GammaParameters{5.4, 7.8e-3}));
  const Dual carbonDioxide = Exp(lnCarbonDioxideActivity - lnGamma(0, GammaParameters{0, 0.066}));
  const Dual dimer = Exp(kLn10 * k.carbonDioxideDimer + 2 * lnCarbonDioxideActivity -
                         lnGamma(0, GammaParameters{0, 0.066}));
  const Dual calciumHydroxide = Exp(kLn10 * k.calciumHydroxide + s.lnCalcium + s.lnWater -
                                    s.lnHydrogen - lnGamma(1, std::nullopt));
  const Dual calciumCarbonate =
      Exp(kLn10 * k.calciumCarbonate + lnCalciumCarbonate - lnGamma(0, std::nullopt));
  const Dual calciumBicarbonate = Exp(kLn10 * k.calciumBicarbonate + lnCalciumCarbonate +
                                      s.lnHydrogen - lnGamma(1, GammaParameters{6, 0}));
  // Sodium and chloride enter as totals, which may be zero: each splits
  // between its free ion and its one pair in the ratio the pair's mass action sets.
  const Dual sodiumPairing =
      Exp(kLn10 * k.sodiumBicarbonate + lnGamma(1, GammaParameters{4.08, 0.082}) +
          lnBicarbonateActivity - lnGamma(0, GammaParameters{0, 0.151}));
  const Dual sodium = s.sodium / (Dual(1) + sodiumPairing);
  const Dual sodiumBicarbonate = sodium * sodiumPairing;
  const Dual chloridePairing =
      Exp(kLn10 * k.hydrogenChloride + s.lnHydrogen + lnGamma(-1, GammaParameters{3.63, 0.017}) -
          lnGamma(0, GammaParameters{0, 0.4256}));
  const Dual chloride = s.chloride / (Dual(1) + chloridePairing);
  const Dual hydrogenChloride = chloride * chloridePairing;

  const Dual singlyCharged = hydrogen + hydroxide + bicarbonate + calciumHydroxide +
                             calciumBicarbonate + sodium + chloride;
  const Dual solutes = singlyCharged + calcium + carbonate + carbonDioxide + dimer +
                       calciumCarbonate + sodiumBicarbonate + hydrogenChloride;
  return {
      .calcium = calcium + calciumHydroxide + calciumCarbonate + calciumBicarbonate,
      .carbon = carbonate + bicarbonate + carbonDioxide + 2 * dimer + calciumCarbonate +
                calciumBicarbonate + sodiumBicarbonate,
      .charge = hydrogen - hydroxide + 2 * calcium - 2 * carbonate - bicarbonate +
                calciumHydroxide + calciumBicarbonate + sodium - chloride,
      .alkalinity = 2 * carbonate + bicarbonate + hydroxide - hydrogen + calciumHydroxide +
                    2 * calciumCarbonate + calciumBicarbonate + sodiumBicarbonate -
                    hydrogenChloride,
      .ionicStrength = 0.5 * (singlyCharged + 4 * (calcium + carbonate)),
      .water = Dual(1) - kWaterActivityPerSolute * solutes,
      .carbonateIon = carbonate,
  };
}

}  // namespace dorvex::water
