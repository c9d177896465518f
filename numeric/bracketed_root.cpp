#include "numeric/bracketed_root.h"

#include <cmath>
#include <limits>
#include <utility>

namespace dorvex {

RootBracketEnd BracketedRoot(const std::function<double(double)>& f, RootBracketEnd a,
                             RootBracketEnd b, double xTolerance) {
  constexpr int kMaxEvaluations = 200;
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  if (a.value == 0) return a;
  if (b.value == 0) return b;
  // b is the best estimate, a the previous one, c the other end of the bracket.
  RootBracketEnd c = a;
  double step = b.x - a.x;
  double lastStep = step;
  for (int evaluation = 0; evaluation < kMaxEvaluations; ++evaluation) {
    if ((b.value > 0) == (c.value > 0)) {
      c = a;
      step = lastStep = b.x - a.x;
    }
    if (std::abs(c.value) < std::abs(b.value)) {
      a = b;
      b = c;
      c = a;
    }
    const double tolerance = 2 * kEpsilon * std::abs(b.x) + 0.5 * xTolerance;
    const double half = 0.5 * (c.x - b.x);
    if (std::abs(half) <= tolerance || b.value == 0) return b;
    if (std::abs(lastStep) >= tolerance && std::abs(a.value) > std::abs(b.value)) {
      // Interpolate: the secant through two points, inverse quadratic through three.
      const double s = b.value / a.value;
      double p;
      double q;
      if (a.x == c.x) {
        p = 2 * half * s;
        q = 1 - s;
      } else {
        const double r = b.value / c.value;
        const double t = a.value / c.value;
        p = s * (2 * half * t * (t - r) - (b.x - a.x) * (r - 1));
        q = (t - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) {
        q = -q;
      } else {
        p = -p;
      }
      // Taken only when it lands well inside the bracket and shrinks faster
      // than bisection would have two steps ago.
      if (2 * p < std::min(3 * half * q - std::abs(tolerance * q), std::abs(lastStep * q))) {
        lastStep = step;
        step = p / q;
      } else {
        step = lastStep = half;
      }
    } else {
      step = lastStep = half;
    }
    a = b;
    b.x += std::abs(step) > tolerance ? step : (half > 0 ? tolerance : -tolerance);
    b.value = f(b.x);
  }
  return std::abs(a.value) < std::abs(b.value) ? a : b;
}

}  // namespace dorvex
