/*
 * Builds the model's temperature-dependent constants. After refusing a temperature outside
 * kMinCelsius..kMaxCelsius, it evaluates each species' and each phase's analytic log K at the
 * kelvin temperature. The results are stored in the same order as kSpecies and kPhases, next to
 * the Debye–Hückel parameters for that temperature.
 */
#include "water/water_constants.h"

#include <cmath>

#include "water/water_error.h"

namespace dorvex::water {
namespace {

double LogKAt(const AnalyticLogK& c, double kelvin) {
  return c.a1 + c.a2 * kelvin + c.a3 / kelvin + c.a4 * std::log10(kelvin) +
         c.a5 / (kelvin * kelvin) + c.a6 * kelvin * kelvin;
}

}  // namespace

WaterConstants ConstantsAt(double celsius) {
  // The negated test also refuses NaN, which fails both comparisons.
  if (!(celsius >= kMinCelsius && celsius <= kMaxCelsius)) {
    throw WaterError({.code = WaterReasonCode::TemperatureOutOfRange, .value = celsius},
                     TemperatureProblem(celsius));
  }
  const double kelvin = celsius + 273.15;
  WaterConstants constants{.celsius = celsius, .debyeHuckel = DebyeHuckelAt(celsius), .logK = {}};
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    constants.logK.species[i] = LogKAt(kSpecies[i].logK, kelvin);
  }
  for (std::size_t i = 0; i < kPhaseCount; ++i) {
    constants.logK.phases[i] = LogKAt(kPhases[i].logK, kelvin);
  }
  return constants;
}

}  // namespace dorvex::water
