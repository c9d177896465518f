#pragma once

#include <cmath>
#include <optional>

#include "water/debye_huckel.h"
#include "water/ln10.h"

namespace dorvex::water {

// phreeqc.dat's "-gamma a b" of a species: its ion size a (Å) and the term
// b·I added to log γ.
struct GammaParameters {
  double ionSize = 0;
  double linear = 0;
};

// log γ = 0.1·I for a neutral species the database gives no parameters.
inline constexpr double kNeutralLinear = 0.1;
// The term in I of the Davies equation.
inline constexpr double kDaviesLinear = 0.3;

enum class ActivityLaw {
  ExtendedDebyeHuckel,  // log γ = −A z² √I / (1 + a B √I) + b I
  Davies,               // log γ = −A z² (√I / (1 + √I) − 0.3 I)
  Linear,               // log γ = b I, for a neutral species
};

struct ActivityParameters {
  ActivityLaw law = ActivityLaw::Linear;
  int charge = 0;
  double ionSize = 0;  // Å, of the extended Debye–Hückel law
  double linear = 0;   // b
};

// The law the database assigns a species: extended Debye–Hückel for a
// charged species with -gamma, Davies for one without; b·I for a neutral
// species, with b = kNeutralLinear where none is given.
constexpr ActivityParameters ActivityOf(int charge, std::optional<GammaParameters> gamma) {
  if (charge == 0) {
    return {.law = ActivityLaw::Linear, .linear = gamma ? gamma->linear : kNeutralLinear};
  }
  if (!gamma) return {.law = ActivityLaw::Davies, .charge = charge};
  return {.law = ActivityLaw::ExtendedDebyeHuckel,
          .charge = charge,
          .ionSize = gamma->ionSize,
          .linear = gamma->linear};
}

// ln γ as a function of ln I: its value, and its derivative with respect to
// ln I. γ depends on the unknowns only through the ionic strength, so it is
// computed in plain arithmetic with this one derivative, and only then joins
// the unknowns' derivatives.
struct LnGamma {
  double value = 0;
  double slope = 0;
};

// The activity coefficients of phreeqc.dat at one ionic strength and
// temperature. (The logarithm of the molality is what the species need, so γ
// itself is never formed.) Inline: a speciation calls it per species with
// parameters known when it is compiled.
class ActivityModel {
 public:
  ActivityModel(const DebyeHuckel& debyeHuckel, double ionicStrength)
      : ionicStrength_(ionicStrength),
        root_(std::sqrt(ionicStrength)),
        a_(debyeHuckel.a),
        b_(debyeHuckel.b) {}

  LnGamma Of(const ActivityParameters& species) const {
    switch (species.law) {
      case ActivityLaw::ExtendedDebyeHuckel: return Extended(species);
      case ActivityLaw::Davies: return Davies(species.charge);
      case ActivityLaw::Linear: break;
    }
    return Linear(species.linear);
  }

  LnGamma Davies(int charge) const {
    const double denominator = 1 + root_;
    const double scale = -kLn10 * a_ * (charge * charge);
    return {.value = scale * (root_ / denominator - kDaviesLinear * ionicStrength_),
            .slope = scale *
                     (0.5 * root_ / (denominator * denominator) - kDaviesLinear * ionicStrength_)};
  }

 private:
  LnGamma Extended(const ActivityParameters& species) const {
    const double denominator = 1 + species.ionSize * b_ * root_;
    const double slope = a_ * (species.charge * species.charge) * root_ / denominator;
    return {.value = kLn10 * (species.linear * ionicStrength_ - slope),
            .slope = kLn10 * (species.linear * ionicStrength_ - 0.5 * slope / denominator)};
  }

  LnGamma Linear(double linear) const {
    const double value = kLn10 * linear * ionicStrength_;
    return {.value = value, .slope = value};
  }

  double ionicStrength_;
  double root_;  // √I
  double a_;     // Debye–Hückel A
  double b_;     // Debye–Hückel B
};

}  // namespace dorvex::water
