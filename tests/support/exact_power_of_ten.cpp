#include "tests/support/exact_power_of_ten.h"

#include <cmath>

#include <mpfr.h>

namespace dorvex::testing_support {

double ExactPowerOfTen(double exponent) {
  if (std::isnan(exponent)) return exponent;
  // MPFR writes numbers as m 2^e with 1/2 <= m < 1: a double's exponents are
  // then -1073 .. 1024. With that range and 53 bits, mpfr_exp10 rounds once,
  // and mpfr_subnormalize rounds a subnormal result again, once, from the
  // exact value's side it was told (the ternary value).
  const mpfr_exp_t savedMin = mpfr_get_emin();
  const mpfr_exp_t savedMax = mpfr_get_emax();
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  mpfr_t x;
  mpfr_t result;
  mpfr_init2(x, 53);
  mpfr_init2(result, 53);
  mpfr_set_d(x, exponent, MPFR_RNDN);
  int ternary = mpfr_exp10(result, x, MPFR_RNDN);
  ternary = mpfr_subnormalize(result, ternary, MPFR_RNDN);
  const double value = mpfr_get_d(result, MPFR_RNDN);
  mpfr_clear(x);
  mpfr_clear(result);
  mpfr_set_emin(savedMin);
  mpfr_set_emax(savedMax);
  return value;
}

}  // namespace dorvex::testing_support
