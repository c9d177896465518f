#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace dorvex::detail {

// The exponents whose power of ten needs no evaluation: NaN; those whose
// power is beyond the double range either way (10^309 > DBL_MAX, 10^-330 <
// half the smallest subnormal); and those so close to 0 that the power rounds
// to 1 (|10^x - 1| < 2^-54 for |x| < 2^-56, as e^y - 1 < 1.01 y for y <
// 2^-50). The fast and the slow evaluation both begin here, so that they can
// never disagree on these.
inline std::optional<double> SpecialPowerOfTen(double exponent) {
  if (std::isnan(exponent)) return exponent;
  if (exponent > 309) return std::numeric_limits<double>::infinity();
  if (exponent < -330) return 0.0;
  if (std::fabs(exponent) < 0x1p-56) return 1.0;
  return std::nullopt;
}

}  // namespace dorvex::detail
