#include "numeric/wide_fixed_functions.h"

namespace dorvex::detail {
namespace {

// atanh(1/m) = sum over k >= 0 of 1 / ((2k + 1) m^(2k + 1)).
// The running power m^-(2k+1) is divided by m^2 with truncation each step;
// earlier errors shrink by m^2 >= 9, so it stays less than 2 units below its
// exact value. Each term then loses less than 1 more unit by its division,
// so each added term is less than 3 units low. The loop stops when the power
// truncates to zero, so the exact power is below 2 units and the untaken
// tail, a series shrinking by at least 9 per term, below 3 units. With
// K <= W / 3 + 1 terms taken, the sum is low by less than 3K + 3 <= W + 6 units.
WideFixed InverseHyperbolicTangentOfReciprocal(std::uint32_t m, int fractionLimbs,
                                               int integerLimbs) {
  WideFixed power = WideFixed::FromInteger(1, fractionLimbs, integerLimbs);
  power.DivideBySmall(m);
  WideFixed sum(fractionLimbs, integerLimbs);
  for (std::uint32_t odd = 1; !power.IsZero(); odd += 2) {
    WideFixed term = power;
    term.DivideBySmall(odd);
    sum.Add(term);
    power.DivideBySmall(m * m);
  }
  return sum;
}

}  // namespace

// ln 2 = 2 atanh(1/3): twice an error of W + 6 units.
WideFixed NaturalLogOfTwo(int fractionLimbs, int integerLimbs) {
  WideFixed result = InverseHyperbolicTangentOfReciprocal(3, fractionLimbs, integerLimbs);
  result.MultiplyBySmall(2);
  return result;
}

// ln 10 = 3 ln 2 + ln(5/4) = 3 ln 2 + 2 atanh(1/9): 3(2W + 12) + 2(W + 6).
WideFixed NaturalLogOfTen(int fractionLimbs, int integerLimbs) {
  WideFixed result = NaturalLogOfTwo(fractionLimbs, integerLimbs);
  result.MultiplyBySmall(3);
  WideFixed quarter = InverseHyperbolicTangentOfReciprocal(9, fractionLimbs, integerLimbs);
  quarter.MultiplyBySmall(2);
  result.Add(quarter);
  return result;
}

// Taylor series. The n-th term is made from the previous one by a truncated
// product and a truncated division, so its error grows by less than 2 units
// per step (the factor r / n < 1 does not enlarge the inherited error): the
// n-th term is within 2n units. Summing N terms gives N(N + 1) units; the
// loop stops when a term truncates to zero, so its exact value was below
// 2N + 1 units and the rest of the series (ratio below 1/2 from n = 2) below
// twice that. In all (N + 3)^2 units bound the error, and every
// truncation makes the sum smaller, never larger.
WideFixed Exponential(const WideFixed& r) {
  WideFixed sum =
      WideFixed::FromInteger(1, r.FractionBits() / 32, (r.TotalBits() - r.FractionBits()) / 32);
  WideFixed term = sum;
  for (std::uint32_t n = 1;; ++n) {
    term = term.Times(r);
    term.DivideBySmall(n);
    if (term.IsZero()) break;
    sum.Add(term);
  }
  return sum;
}

}  // namespace dorvex::detail
