/*
 * Raises a RunError for each failed arithmetic check, its kind naming the failure.
 */
#include "core/checked_arithmetic.h"

namespace dorvex {

void ThrowNotFinite(double value) {
  // Anything not NaN that reaches here is an infinity, hence overflow.
  if (std::isnan(value)) throw RunError(RunErrorKind::InvalidArgument, "a result is not a number");
  throw RunError(RunErrorKind::Overflow, "a result exceeds the double range");
}

void ThrowDivisionByZero() {
  throw RunError(RunErrorKind::DivisionByZero, "a divisor underflowed to zero");
}

}  // namespace dorvex
