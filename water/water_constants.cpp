#include "water/water_constants.h"

#include <cmath>

#include "water/water_error.h"

namespace dorvex::water {
namespace {

// phreeqc.dat (PHREEQC 3.8.9).
constexpr AnalyticLogK kCalcite{-67.87, -5.1813e-2, 0, 30.25746};
constexpr AnalyticLogK kAragonite{-171.9773, -0.077993, 2903.293, 71.595};
constexpr AnalyticLogK kDolomite{31.283, -0.0898, -6438};
constexpr AnalyticLogK kGypsum{72.244, -1.474e-2, -4040, -23.7823};
constexpr AnalyticLogK kCarbonDioxideGas{10.5624, -2.3547e-2, -3972.8, 0, 5.8746e5, 1.9194e-5};

double LogKAt(const AnalyticLogK& c, double kelvin) {
  return c.a1 + c.a2 * kelvin + c.a3 / kelvin + c.a4 * std::log10(kelvin) +
         c.a5 / (kelvin * kelvin) + c.a6 * kelvin * kelvin;
}

}  // namespace

WaterConstants ConstantsAt(double celsius) {
  if (!(celsius >= kMinCelsius && celsius <= kMaxCelsius)) {
    throw WaterError({.code = WaterReasonCode::TemperatureOutOfRange, .value = celsius},
                     TemperatureProblem(celsius));
  }
  const double kelvin = celsius + 273.15;
  WaterConstants constants{.celsius = celsius,
                           .debyeHuckel = DebyeHuckelAt(celsius),
                           .logK = {.calcite = LogKAt(kCalcite, kelvin),
                                    .aragonite = LogKAt(kAragonite, kelvin),
                                    .dolomite = LogKAt(kDolomite, kelvin),
                                    .gypsum = LogKAt(kGypsum, kelvin),
                                    .carbonDioxideGas = LogKAt(kCarbonDioxideGas, kelvin)}};
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    constants.logK.species[i] = LogKAt(kSpecies[i].logK, kelvin);
  }
  return constants;
}

}  // namespace dorvex::water
