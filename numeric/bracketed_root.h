#pragma once

#include <functional>

namespace dorvex {

// A point of a function: where, and its value there.
struct RootBracketEnd {
  double x = 0;
  double value = 0;
};

// The root of `f` between `a` and `b`, whose values differ in sign (or one
// is zero), by Brent's method: inverse quadratic interpolation or the secant
// where they make progress, bisection where they do not, so that the root
// never leaves the bracket and is found in at most a few dozen evaluations
// even where the function bends sharply. Ends once the bracket is narrower
// than `xTolerance` or a value is exactly zero; returns the end of the last
// bracket whose value is nearer zero.
RootBracketEnd BracketedRoot(const std::function<double(double)>& f, RootBracketEnd a,
                             RootBracketEnd b, double xTolerance);

}  // namespace dorvex
