// The slow path of the power of ten. For a positive integer exponent n the
// value 10^n = 5^n 2^n is formed exactly and rounded once, which also settles
// the one exact halfway case (10^23). For any other exponent x (nonzero,
// |x| >= 2^-56, -330 <= x <= 309, the rest is decided before) the value is
// irrational or a fraction with a factor 5 in its denominator: x = p / 2^s
// with p odd and s >= 1 would make 10^p a 2^s-th power of a fraction a / b,
// impossible since the power of 2 in a^(2^s) / b^(2^s) is a multiple of 2^s
// and in 10^p it is the odd p; a negative integer gives 1 / 10^n. Neither is
// a double nor a halfway point between two doubles, so an enclosure of it
// that is narrow enough rounds to one double only, and raising the precision
// until the enclosure decides always ends.
//
// At W fraction bits, with every quantity in units u = 2^-W:
//   x = M 2^-shift exactly (M < 2^53, 44 <= shift <= 109);
//   ln 10 is low by < 8W + 64 u, so t = |x| ln 10, after the truncating
//   shift, is within 330 (8W + 64) + 1 u;
//   q ln 2 with q <= 1100 is within 1100 (2W + 16) u;
//   so r = t - q ln 2 (or q ln 2 - t) is within 2^13 W + 2^16 u of the
//   exact reduced argument, and e^r, with e^0.7 < 2, within twice that;
//   the series adds (W + 5)^2 u.
// The enclosure half-width used below, (W + 5)^2 + 2^14 W + 2^18 u, covers
// all of it. V = e^r lies in [1, 2) (r < ln 2 as stored, and the series only
// truncates) and the result is V 2^Q.
#include "numeric/power_of_ten_slow.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "numeric/power_of_ten_special.h"
#include "numeric/wide_fixed.h"
#include "numeric/wide_fixed_functions.h"

namespace dorvex::detail {
namespace {

constexpr int kIntegerLimbs = 2;  // the product M * ln 10 before its shift is below 2^56

double ExactPositiveIntegerPower(int n) {
  // 5^308 < 2^716: 23 limbs of 32 bits hold it.
  WideFixed five = WideFixed::FromInteger(1, 0, 23);
  for (int i = 0; i < n; ++i) five.MultiplyBySmall(5);
  const int length = five.HighestBit() + 1;
  const int dropped = length > 53 ? length - 53 : 0;
  const std::uint64_t mantissa = five.RoundedShiftRight(dropped);
  return std::ldexp(static_cast<double>(mantissa), dropped + n);
}

// V rounded to `kept` fraction bits, ties to even.
std::uint64_t RoundToGrid(const WideFixed& v, int kept) {
  return v.RoundedShiftRight(v.FractionBits() - kept);
}

bool TryAtPrecision(double x, int fractionLimbs, double& result) {
  const WideFixed ln2 = NaturalLogOfTwo(fractionLimbs, kIntegerLimbs);
  const WideFixed ln10 = NaturalLogOfTen(fractionLimbs, kIntegerLimbs);
  const int w = 32 * fractionLimbs;

  int binaryExponent = 0;
  const double mantissa = std::frexp(std::fabs(x), &binaryExponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  WideFixed t = ln10.TimesInteger(m);
  t.ShiftRight(53 - binaryExponent);

  // A first guess of q from doubles, corrected until r lies in [0, ln 2).
  const double estimate = std::fabs(x) * 3.321928094887362;
  auto q = static_cast<std::int64_t>(x >= 0 ? std::floor(estimate) : std::ceil(estimate));
  WideFixed r(fractionLimbs, kIntegerLimbs);
  for (;;) {
    const WideFixed multiple = ln2.TimesInteger(static_cast<std::uint64_t>(q));
    const bool positive = x >= 0;
    const WideFixed& larger = positive ? t : multiple;
    const WideFixed& smaller = positive ? multiple : t;
    if (larger.Compare(smaller) < 0) {
      q += positive ? -1 : 1;
      continue;
    }
    r = larger;
    r.Subtract(smaller);
    if (r.Compare(ln2) >= 0) {
      q += positive ? 1 : -1;
      continue;
    }
    break;
  }
  const int binaryScale = static_cast<int>(x >= 0 ? q : -q);

  const WideFixed v = Exponential(r);
  const auto wide = static_cast<std::uint64_t>(w);
  const std::uint64_t halfWidth = (wide + 5) * (wide + 5) + (wide << 14) + (std::uint64_t{1} << 18);
  WideFixed low = v;
  low.SubtractUnits(halfWidth);
  WideFixed high = v;
  high.AddUnits(halfWidth);

  // The double grid: 52 fraction bits of V, but never finer than 2^-1074.
  // Should the upper end reach 2, it rounds there on either grid.
  const int kept = binaryScale + 1074 < 52 ? binaryScale + 1074 : 52;
  if (kept < -2) {  // V 2^Q < 2^-1076: zero, whatever the error
    result = 0.0;
    return true;
  }
  const std::uint64_t lowRounded = RoundToGrid(low, kept);
  if (lowRounded != RoundToGrid(high, kept)) return false;
  result = std::ldexp(static_cast<double>(lowRounded), binaryScale - kept);
  return true;
}

}  // namespace

double PowerOfTenSlow(double exponent) {
  if (const std::optional<double> special = SpecialPowerOfTen(exponent)) return *special;
  if (exponent > 0 && exponent == std::floor(exponent)) {
    return ExactPositiveIntegerPower(static_cast<int>(exponent));
  }
  for (int fractionLimbs = 6;; fractionLimbs *= 2) {
    double result = 0;
    if (TryAtPrecision(exponent, fractionLimbs, result)) return result;
  }
}

}  // namespace dorvex::detail
