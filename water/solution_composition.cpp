#include "water/solution_composition.h"

#include <cmath>

#include "water/ln10.h"

namespace dorvex::water {
namespace {

// ln γ of the activity models phreeqc.dat assigns, as functions of ln I:
// γ depends on the unknowns only through the ionic strength, so each is
// computed in plain arithmetic with its one derivative and only then joins
// the unknowns' derivatives. (The logarithm of the molality is what the
// species need, so γ itself is never formed.)
struct ActivityModel {
  const Dual& lnIonicStrength;
  double ionicStrength;
  double root;  // √I
  double a;     // Debye–Hückel A
  double b;     // Debye–Hückel B

  // Extended Debye–Hückel with ion size `size` (Å) and the linear term `linear`.
  Dual Extended(double chargeSquared, double size, double linear) const {
    const double denominator = 1 + size * b * root;
    const double slope = a * chargeSquared * root / denominator;
    return Scaled(lnIonicStrength, kLn10 * (linear * ionicStrength - slope),
                  kLn10 * (linear * ionicStrength - 0.5 * slope / denominator));
  }
  // Davies, for a charged species without its own parameters.
  Dual Davies(double chargeSquared) const {
    const double denominator = 1 + root;
    const double scale = -kLn10 * a * chargeSquared;
    return Scaled(lnIonicStrength, scale * (root / denominator - 0.3 * ionicStrength),
                  scale * (0.5 * root / (denominator * denominator) - 0.3 * ionicStrength));
  }
  // A neutral species: log γ = linear · I.
  Dual Neutral(double linear) const {
    const double value = kLn10 * linear * ionicStrength;
    return Scaled(lnIonicStrength, value, value);
  }
};

}  // namespace

SpeciesSums Speciate(const MasterState& s, const WaterConstants& constants) {
  const LogK& k = constants.logK;
  const double ionicStrength = std::exp(s.lnIonicStrength.value);
  const ActivityModel gamma{s.lnIonicStrength, ionicStrength, std::sqrt(ionicStrength),
                            constants.debyeHuckel.a, constants.debyeHuckel.b};

  const Dual lnBicarbonateActivity = kLn10 * k.bicarbonate + s.lnCarbonate + s.lnHydrogen;
  const Dual lnCarbonDioxideActivity =
      kLn10 * k.carbonDioxide + s.lnCarbonate + 2 * s.lnHydrogen - s.lnWater;
  const Dual lnCalciumCarbonate = s.lnCalcium + s.lnCarbonate;

  const Dual hydrogen = Exp(s.lnHydrogen - gamma.Extended(1, 9, 0));
  const Dual hydroxide =
      Exp(kLn10 * k.water + s.lnWater - s.lnHydrogen - gamma.Extended(1, 3.5, 0));
  const Dual calcium = Exp(s.lnCalcium - gamma.Extended(4, 5, 0.165));
  const Dual carbonate = Exp(s.lnCarbonate - gamma.Extended(4, 5.4, 0));
  const Dual bicarbonate = Exp(lnBicarbonateActivity - gamma.Extended(1, 5.4, 7.8e-3));
  const Dual carbonDioxide = Exp(lnCarbonDioxideActivity - gamma.Neutral(0.066));
  const Dual dimer =
      Exp(kLn10 * k.carbonDioxideDimer + 2 * lnCarbonDioxideActivity - gamma.Neutral(0.066));
  const Dual calciumHydroxide =
      Exp(kLn10 * k.calciumHydroxide + s.lnCalcium + s.lnWater - s.lnHydrogen - gamma.Davies(1));
  const Dual calciumCarbonate =
      Exp(kLn10 * k.calciumCarbonate + lnCalciumCarbonate - gamma.Neutral(0.1));
  const Dual calciumBicarbonate = Exp(kLn10 * k.calciumBicarbonate + lnCalciumCarbonate +
                                      s.lnHydrogen - gamma.Extended(1, 6, 0));
  // Sodium and chloride enter as totals, which may be zero: each splits
  // between its free ion and its one pair in the ratio the pair's mass action sets.
  const Dual sodiumPairing = Exp(kLn10 * k.sodiumBicarbonate + gamma.Extended(1, 4.08, 0.082) +
                                 lnBicarbonateActivity - gamma.Neutral(0.151));
  const Dual sodium = s.sodium / (Dual(1) + sodiumPairing);
  const Dual sodiumBicarbonate = sodium * sodiumPairing;
  const Dual chloridePairing = Exp(kLn10 * k.hydrogenChloride + s.lnHydrogen +
                                   gamma.Extended(1, 3.63, 0.017) - gamma.Neutral(0.4256));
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
      .water = Dual(1) - 0.017 * solutes,
      .carbonateIon = carbonate,
  };
}

}  // namespace dorvex::water
