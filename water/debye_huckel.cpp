#include "water/debye_huckel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "water/ln10.h"

namespace dorvex::water {
namespace {

constexpr double kZeroCelsius = 273.15;
// The constants PHREEQC uses; with CODATA's values A and B would differ from
// PHREEQC's by 3e-5 relative, a third of what the comparison allows.
constexpr double kAvogadro = 6.02252e23;
// e² / k_B, esu²·K/erg: the square of the elementary charge over Boltzmann's constant.
constexpr double kChargeSquaredOverBoltzmann = 1.671008e-3;

double Polynomial(double x, double c0, double c1, double c2, double c3, double c4) {
  return c0 + x * (c1 + x * (c2 + x * (c3 + x * c4)));
}

double PressureAtLeastVapour(double celsius, double atmospheres) {
  return std::max(atmospheres, VapourPressure(celsius));
}

}  // namespace

double VapourPressure(double celsius) {
  return std::exp(11.6702 - 3816.44 / (celsius + kZeroCelsius - 46.13));
}

double PureWaterDensity(double celsius, double atmospheres) {
  const double kelvin = celsius + kZeroCelsius;
  const double theta = 1 - kelvin / 647.096;  // 1 - T/Tc
  const double saturated =
      322.0 * (1 + 1.99274064 * std::cbrt(theta) + 1.09965342 * std::pow(theta, 2.0 / 3) -
               0.510839303 * std::pow(theta, 5.0 / 3) - 1.75493479 * std::pow(theta, 16.0 / 3) -
               45.5170352 * std::pow(theta, 43.0 / 3) - 6.7469445e5 * std::pow(theta, 110.0 / 3));
  const double p0 = Polynomial(celsius, 5.1880000e-02, -4.1885519e-04, 6.6780748e-06,
                               -3.6648699e-08, 8.3501912e-11);
  const double p1 = Polynomial(celsius, -6.0251348e-06, 3.6696407e-07, -9.2056269e-09,
                               6.7024182e-11, -1.5947241e-13);
  const double p2 = Polynomial(celsius, -2.2983596e-09, -4.0133819e-10, 1.2619821e-11,
                               -9.8952363e-14, 2.3363281e-16);
  const double p3 = Polynomial(celsius, 7.0517647e-11, 6.8566831e-12, -2.2829750e-13, 1.8113313e-15,
                               -4.2475324e-18);
  // The fit is in the pressure above the vapour pressure (plus a hair, so
  // that its square root is defined).
  const double vapour = VapourPressure(celsius);
  const double excess = PressureAtLeastVapour(celsius, atmospheres) - (vapour - 1e-6);
  const double kilogramsPerCubicMetre =
      saturated + excess * (p0 + excess * (p1 + excess * (p2 + std::sqrt(excess) * p3)));
  return kilogramsPerCubicMetre / 1e3;
}

double RelativePermittivity(double celsius, double atmospheres) {
  const double kelvin = celsius + kZeroCelsius;
  const double at1000Bar = 3.4279e2 * std::exp(kelvin * (-5.0866e-3 + kelvin * 9.469e-7));
  const double c = -2.0525 + 3.1159e3 / (-1.8289e2 + kelvin);
  const double b = -8.0325e3 + 4.2142e6 / kelvin + 2.1417 * kelvin;
  const double bar = PressureAtLeastVapour(celsius, atmospheres) * 1.01325;
  return at1000Bar + c * std::log((b + bar) / (b + 1e3));
}

DebyeHuckel DebyeHuckelAt(double celsius) {
  constexpr double kAtmospheres = 1;
  const double kelvin = celsius + kZeroCelsius;
  const double chargeOverKt =
      kChargeSquaredOverBoltzmann / (RelativePermittivity(celsius, kAtmospheres) * kelvin);
  // Inverse Debye length per square root of molality, 1/cm; the density
  // turns molality into the concentration the screening depends on.
  const double inverseLength = std::sqrt(8 * std::numbers::pi * kAvogadro * chargeOverKt *
                                         PureWaterDensity(celsius, kAtmospheres) / 1e3);
  return {.a = inverseLength * chargeOverKt / (2 * kLn10), .b = inverseLength / 1e8};
}

}  // namespace dorvex::water
