#include "numeric/newton.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dorvex {
namespace {

constexpr int kMaxIterations = 80;
constexpr double kMinShortening = 1e-6;

// Solves J·x = b in place by Gaussian elimination with partial pivoting; the
// solution is left in b. False when J is singular.
bool SolveLinear(std::size_t n, std::array<Unknowns, kMaxUnknowns>& j, Unknowns& b) {
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < n; ++row) {
      if (std::abs(j[row][col]) > std::abs(j[pivot][col])) pivot = row;
    }
    if (!(std::abs(j[pivot][col]) > 0)) return false;
    std::swap(j[pivot], j[col]);
    std::swap(b[pivot], b[col]);
    for (std::size_t row = col + 1; row < n; ++row) {
      const double factor = j[row][col] / j[col][col];
      for (std::size_t k = col; k < n; ++k) j[row][k] -= factor * j[col][k];
      b[row] -= factor * b[col];
    }
  }
  for (std::size_t col = n; col-- > 0;) {
    double sum = b[col];
    for (std::size_t k = col + 1; k < n; ++k) sum -= j[col][k] * b[k];
    b[col] = sum / j[col][col];
  }
  return true;
}

}  // namespace

DualUnknowns AsConstants(const Unknowns& values) {
  DualUnknowns constants;
  for (std::size_t i = 0; i < kMaxUnknowns; ++i) constants[i] = values[i];
  return constants;
}

bool SolveNewton(const NewtonSystem& system, const Residuals& residuals, Unknowns& unknowns) {
  const std::size_t n = system.size;
  DualUnknowns x;
  DualUnknowns r;
  Unknowns previous = unknowns;
  Unknowns step{};
  double shortening = 0;  // of the step that led here; zero at the start
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    for (std::size_t i = 0; i < n; ++i) x[i] = Dual::Unknown(unknowns[i], i);
    residuals(x, r);
    bool finite = true;
    for (std::size_t i = 0; i < n; ++i) finite = finite && std::isfinite(r[i].value);
    if (!finite) {
      // A step into water that cannot be (a negative activity of water, say)
      // is halved until it lands where the residuals are numbers again.
      if (shortening < kMinShortening) return false;
      shortening /= 2;
      for (std::size_t i = 0; i < n; ++i) unknowns[i] = previous[i] + shortening * step[i];
      continue;
    }
    std::array<Unknowns, kMaxUnknowns> jacobian;
    for (std::size_t i = 0; i < n; ++i) {
      step[i] = -r[i].value;
      for (std::size_t k = 0; k < n; ++k) jacobian[i][k] = r[i].slope[k];
    }
    if (!SolveLinear(n, jacobian, step)) return false;
    shortening = 1;
    bool settled = true;
    for (std::size_t i = 0; i < n; ++i) {
      if (!std::isfinite(step[i])) return false;
      const double size = std::abs(step[i]);
      if (size > system.maxStep[i]) shortening = std::min(shortening, system.maxStep[i] / size);
      if (size > system.tolerance[i]) settled = false;
    }
    previous = unknowns;
    for (std::size_t i = 0; i < n; ++i) unknowns[i] += shortening * step[i];
    if (settled) return true;
  }
  return false;
}

}  // namespace dorvex
