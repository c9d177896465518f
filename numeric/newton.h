#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "numeric/dual.h"

namespace dorvex {

using Unknowns = std::array<double, kMaxUnknowns>;
using DualUnknowns = std::array<Dual, kMaxUnknowns>;

// The values as numbers without derivatives, to evaluate a solution.
DualUnknowns AsConstants(const Unknowns& values);

// Residuals of `size` equations at the unknowns given, with their derivatives.
using Residuals = std::function<void(const DualUnknowns& unknowns, DualUnknowns& residuals)>;

struct NewtonSystem {
  std::size_t size = 0;
  // Per unknown: the largest change one step may make (a logarithm changed by
  // more than a few units jumps past the region where the start was good),
  // and the change below which it counts as solved.
  Unknowns maxStep{};
  Unknowns tolerance{};
};

// Newton's method from `unknowns`, left at the solution. Every step is
// shortened as a whole, keeping its direction, until no unknown moves by more
// than its maxStep, and halved while it lands where the residuals are not
// numbers. Returns false when the start's residuals are not numbers, the
// Jacobian is singular, or the steps do not settle within the iterations allowed.
bool SolveNewton(const NewtonSystem& system, const Residuals& residuals, Unknowns& unknowns);

}  // namespace dorvex
