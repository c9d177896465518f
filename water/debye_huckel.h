#pragma once

namespace dorvex::water {

// The Debye–Hückel parameters of pure water at 1 atm (or at its vapour
// pressure where that is higher), computed as PHREEQC computes them, from the
// density of Wagner & Pruss (2002) and the dielectric constant of Bradley &
// Pitzer (1979). A textbook A(T) differs by up to 1 % and moves results near
// the onset of precipitation by several per cent, so PHREEQC's own is used.
struct DebyeHuckel {
  double a = 0;  // (kg/mol)^1/2
  double b = 0;  // 1/Å (kg/mol)^1/2
};

DebyeHuckel DebyeHuckelAt(double celsius);

// Density of pure water, g/cm³, at `atmospheres` (raised to the vapour
// pressure when below it): the saturation curve of Wagner & Pruss, eq. 2.6,
// with PHREEQC's fit of the pressure dependence.
double PureWaterDensity(double celsius, double atmospheres);

// Relative dielectric constant of pure water, Bradley & Pitzer (1979).
double RelativePermittivity(double celsius, double atmospheres);

// Vapour pressure of pure water, atm (Antoine form, as PHREEQC uses it).
double VapourPressure(double celsius);

}  // namespace dorvex::water
