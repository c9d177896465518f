/*
 * Applies the chain rule for exp, log and sqrt: Scaled multiplies every slope of x by the
 * function's derivative at x.value.
 */
#include "numeric/dual.h"

#include <cmath>

namespace dorvex {

Dual Exp(const Dual& x) {
  const double e = std::exp(x.value);
  // e^x is its own derivative, so e is both the value and the factor.
  return Scaled(x, e, e);
}

Dual Log(const Dual& x) { return Scaled(x, std::log(x.value), 1 / x.value); }

Dual Sqrt(const Dual& x) {
  const double root = std::sqrt(x.value);
  return Scaled(x, root, 0.5 / root);
}

}  // namespace dorvex
