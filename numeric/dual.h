#pragma once

#include <array>
#include <cstddef>

namespace dorvex {

// The most unknowns a Newton solve takes: the water model's largest system.
inline constexpr std::size_t kMaxUnknowns = 6;

// A number that carries its derivatives with respect to the unknowns of a
// Newton solve. The residuals are written once, in plain arithmetic, and the
// Jacobian comes out exact: no finite differences to tune, and no second set
// of hand-derived formulas that could drift from the first.
struct Dual {
  double value = 0;
  std::array<double, kMaxUnknowns> slope{};

  Dual() = default;
  Dual(double constant) : value(constant) {}  // NOLINT: constants mix freely
  // The unknown number `index` itself.
  static Dual Unknown(double value, std::size_t index) {
    Dual x(value);
    x.slope[index] = 1;
    return x;
  }
};

inline Dual Scaled(const Dual& x, double value, double factor) {
  Dual result(value);
  for (std::size_t i = 0; i < kMaxUnknowns; ++i) result.slope[i] = factor * x.slope[i];
  return result;
}

inline Dual operator+(const Dual& a, const Dual& b) {
  Dual result(a.value + b.value);
  for (std::size_t i = 0; i < kMaxUnknowns; ++i) result.slope[i] = a.slope[i] + b.slope[i];
  return result;
}

inline Dual operator-(const Dual& a, const Dual& b) {
  Dual result(a.value - b.value);
  for (std::size_t i = 0; i < kMaxUnknowns; ++i) result.slope[i] = a.slope[i] - b.slope[i];
  return result;
}

inline Dual operator-(const Dual& a) { return Scaled(a, -a.value, -1); }

inline Dual operator*(const Dual& a, const Dual& b) {
  Dual result(a.value * b.value);
  for (std::size_t i = 0; i < kMaxUnknowns; ++i) {
    result.slope[i] = a.slope[i] * b.value + a.value * b.slope[i];
  }
  return result;
}

inline Dual operator*(double a, const Dual& b) { return Scaled(b, a * b.value, a); }

inline Dual operator/(const Dual& a, const Dual& b) {
  const double quotient = a.value / b.value;
  Dual result(quotient);
  for (std::size_t i = 0; i < kMaxUnknowns; ++i) {
    result.slope[i] = (a.slope[i] - quotient * b.slope[i]) / b.value;
  }
  return result;
}

inline Dual& operator+=(Dual& a, const Dual& b) { return a = a + b; }
inline Dual& operator-=(Dual& a, const Dual& b) { return a = a - b; }

Dual Exp(const Dual& x);
Dual Log(const Dual& x);
Dual Sqrt(const Dual& x);

}  // namespace dorvex
