#include "water/water_constants.h"

#include <cmath>

#include "water/water_error.h"

namespace dorvex::water {
namespace {

// log10 K = A1 + A2·T + A3/T + A4·log10 T + A5/T² + A6·T², T in kelvin.
struct Analytic {
  double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0;
};

double LogKAt(const Analytic& c, double kelvin) {
  return c.a1 + c.a2 * kelvin + c.a3 / kelvin + c.a4 * std::log10(kelvin) +
         c.a5 / (kelvin * kelvin) + c.a6 * kelvin * kelvin;
}

// phreeqc.dat (PHREEQC 3.8.9).
constexpr Analytic kWater{293.29227, 0.1360833, -10576.913, -123.73158, 0, -6.996455e-5};
constexpr Analytic kBicarbonate{107.8871, 0.03252849, -5151.79, -38.92561, 563713.9};
constexpr Analytic kCarbonDioxide{464.1965, 0.09344813, -26986.16, -165.75951, 2248628.9};
constexpr Analytic kCarbonDioxideDimer{27.623, -3.834e-2, -5361};
constexpr Analytic kHydrogenChloride{0.334, -2.684e-3, 1.015};
constexpr double kCalciumHydroxide = -12.78;  // the database gives no temperature dependence
constexpr Analytic kCalciumCarbonate{-1228.732, -0.29944, 35512.75, 485.818};
constexpr Analytic kCalciumBicarbonate{56.273, -4.1779e-2, -11194};
constexpr Analytic kSodiumBicarbonate{-3.589, 7.94e-3, 273};
constexpr Analytic kCalcite{-67.87, -5.1813e-2, 0, 30.25746};

}  // namespace

WaterConstants ConstantsAt(double celsius) {
  if (!(celsius >= kMinCelsius && celsius <= kMaxCelsius)) {
    throw WaterError(WaterLimit::Temperature, TemperatureProblem(celsius));
  }
  const double kelvin = celsius + 273.15;
  return {.celsius = celsius,
          .debyeHuckel = DebyeHuckelAt(celsius),
          .logK = {.water = LogKAt(kWater, kelvin),
                   .bicarbonate = LogKAt(kBicarbonate, kelvin),
                   .carbonDioxide = LogKAt(kCarbonDioxide, kelvin),
                   .carbonDioxideDimer = LogKAt(kCarbonDioxideDimer, kelvin),
                   .hydrogenChloride = LogKAt(kHydrogenChloride, kelvin),
                   .calciumHydroxide = kCalciumHydroxide,
                   .calciumCarbonate = LogKAt(kCalciumCarbonate, kelvin),
                   .calciumBicarbonate = LogKAt(kCalciumBicarbonate, kelvin),
                   .sodiumBicarbonate = LogKAt(kSodiumBicarbonate, kelvin),
                   .calcite = LogKAt(kCalcite, kelvin)}};
}

}  // namespace dorvex::water
