#include "numeric/power_of_ten.h"

#include <optional>

#include "numeric/power_of_ten_fast.h"
#include "numeric/power_of_ten_slow.h"

namespace dorvex {

// The one place that chooses: the fast evaluation decides or declines, and
// the exact one settles what it declines.
double PowerOfTen(double exponent) {
  if (const std::optional<double> fast = detail::PowerOfTenFast(exponent)) return *fast;
  return detail::PowerOfTenSlow(exponent);
}

}  // namespace dorvex
