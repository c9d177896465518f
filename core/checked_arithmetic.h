#pragma once

#include <cmath>

#include "core/run_error.h"

namespace dorvex {

// Raises the error for a value that is not finite: overflow for an infinity,
// invalid argument for a NaN. Kept out of line, so that the checks below stay
// a compare and a branch on every operation of every row.
[[noreturn]] void ThrowNotFinite(double value);
[[noreturn]] void ThrowDivisionByZero();

// The model's arithmetic raises an error at the operation that leaves the
// double range, or yields no number at all, instead of letting an infinity or
// a NaN travel into a row or a text, where the formatting could not take it.
inline double Checked(double value) {
  if (!std::isfinite(value)) [[unlikely]] {
    ThrowNotFinite(value);
  }
  return value;
}

inline double CheckedDivide(double dividend, double divisor) {
  if (divisor == 0.0) [[unlikely]] {
    ThrowDivisionByZero();
  }
  return Checked(dividend / divisor);
}

}  // namespace dorvex
