// Why PowerOfTen is correctly rounded.
//
// Write 10^x = 2^m * 2^(j/256) * e^z, with k = 256 m + j the integer nearest
// to 256 x log2(10) and z = x ln 10 - k ln2/256, so |z| < 2^-9.5 (ln2/512 =
// 2^-9.53, and k comes from a product good to 2^-30). In double arithmetic
// (round to nearest, no fused operations: the build passes -ffp-contract=off)
// with the error-free transformations TwoSum, FastTwoSum and Dekker's
// TwoProduct with Veltkamp splitting:
//
// 1. z = zh + zl. x * ln10.hi is split exactly into a.hi + a.lo; k * (ln 2/256)
//    .hi and .mid are exact (34-bit constants, |k| < 2^19 for |x| <= 330).
//    a.hi - k (ln 2/256).hi is exact: both are multiples of 2^-62 when
//    |a.hi| >= 2^-10 (the constant's last bit is 2^-42) and their difference
//    is below 2^-9, so it has at most 53 bits; when |a.hi| < 2^-10, k = 0.
//    The .mid product is subtracted with TwoSum. The other terms (a.lo,
//    x * ln10.lo, k * (ln 2/256).lo, the TwoSum error) are below 2^-42 and
//    summed in plain doubles: under 2^-93 of error. The constants add
//    < 330 * 2^-103 and 2^19 * 2^-125. So |zh + zl - z| < 2^-92.
// 2. e^z = 1 + qh + ql, with q = zh + (zl + p) and
//    p = zh zl + zh^2 (1/2 + zh/6 + ... + zh^5/5040). The series left out is
//    below z^8/8! < 2^-91; zh^2 zl/2 is dropped (< 2^-82); the rounding in p
//    (< 2^-20) is below 3 * 2^-73 and the two sums add 2^-73 each. So
//    |1 + qh + ql - e^z| < 2^-70.6.
// 3. y = T (1 + q) with T = 2^(j/256) as hi (27 bits) + lo, within 2^-79:
//    T.hi times the upper 26 bits of qh is exact, the rest (below 2^-25) is
//    summed in plain doubles, each rounding below 2^-79.
//    In all |yh + yl - 2^(j/256) e^z| < 2^-70.5 yh.
//
// Rounding: with B = 2^-69 yh, which covers that error and the rounding of
// yl -+ B (< 2^-78 yh, as |yl| < 2^-25), the exact value lies between
// L = yh + (yl - B) and U = yh + (yl + B). Rounding to nearest is monotone, so when L and U round
// to the same double that double is the correctly rounded 10^x. For a normal
// result, rounding 2^m (yh + t) is 2^m fl(yh + t): IEEE addition rounds the
// exact sum once. For a result below 2^-1022 the grid is 2^-1074, i.e. q =
// 2^(-1074-m) in y: L (and U) is renormalised by TwoSum into s + t, and s is
// rounded to the grid by adding and removing 2^52 q (exact for s < 2^52 q,
// ties to even); a residue s - r of exactly q/2 is then a tie only if t is
// 0, otherwise t's sign decides, and a residue below q/2 is at least one
// ulp(s) below it, which t (at most ulp(s)/2) cannot cross. The scaling by 2^m is exact for what is
// then representable, and overflows to +infinity exactly when the rounded value exceeds the double
// range. At m = -1022 the normal rounding is used when L rounds to at least 1 (so the result is at
// least 2^-1022 either way), the subnormal one when U rounds below 1.
//
// When L and U disagree (about one exponent in 40,000), PowerOfTenFast
// declines and PowerOfTenSlow decides with multi-precision arithmetic; see power_of_ten_slow.cpp
// for why it always can.
#include "numeric/power_of_ten_fast.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "numeric/error_free.h"
#include "numeric/power_of_ten_constants.h"
#include "numeric/power_of_ten_special.h"

namespace dorvex::detail {
namespace {

// 2^e exactly, for -1074 <= e <= 1023.
inline double PowerOfTwo(int e) {
  if (e >= -1022) return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
  return std::bit_cast<double>(std::uint64_t{1} << (e + 1074));
}

// s + t (|t| <= ulp(s)/2, s >= 0) rounded to a multiple of q, ties to even,
// for s < 2^52 q and q at least 2 ulp(s).
inline double RoundToMultiple(double s, double t, double q) {
  const double shifter = 0x1p52 * q;
  double r = (s + shifter) - shifter;
  const double residue = s - r;  // exact: r is within q/2 of s
  if (residue == 0.5 * q && t > 0) r += q;
  if (residue == -0.5 * q && t < 0) r -= q;
  return r;
}

}  // namespace

std::optional<double> PowerOfTenFast(double x) {
  if (const std::optional<double> special = SpecialPowerOfTen(x)) return special;

  const PowerOfTenConstants& c = GetPowerOfTenConstants();
  // Adding and removing 1.5 * 2^52 rounds to the nearest integer.
  const double kf = (x * c.log2TenTimes256 + 0x1.8p52) - 0x1.8p52;
  const auto k = static_cast<std::int64_t>(kf);

  const Pair a = TwoProduct(c.ln10Split, x);
  const double s = a.hi - kf * c.ln2Over256Hi;  // exact, see above
  const Pair u = TwoSum(s, -(kf * c.ln2Over256Mid));
  const double rest = (a.lo + (x * c.ln10.lo - kf * c.ln2Over256Lo)) + u.lo;
  const Pair z = TwoSum(u.hi, rest);

  // Estrin's scheme: shorter chains of dependent operations than Horner's.
  const double zh = z.hi;
  const double z2 = zh * zh;
  const double series = (0.5 + zh * (1.0 / 6)) +
                        z2 * ((1.0 / 24 + zh * (1.0 / 120)) + z2 * (1.0 / 720 + zh * (1.0 / 5040)));
  const double p = zh * z.lo + z2 * series;
  const Pair q = FastTwoSum(zh, z.lo + p);

  // T.hi has 27 bits and the upper half of qh 26: their product is exact.
  const PowerOfTenConstants::DoubleDouble& t = c.twoToEighthBits[static_cast<std::size_t>(k & 255)];
  const Pair qs = Split(q.hi);
  const double tail = t.lo + (t.hi * (qs.lo + q.lo) + t.lo * q.hi);
  const Pair head = FastTwoSum(t.hi, t.hi * qs.hi);
  const Pair y = {head.hi, head.lo + tail};  // an enclosure needs no renormalising

  const int m = static_cast<int>(k >> 8);  // floor(k / 256)
  const double bound = y.hi * 0x1p-69;
  const double lowTail = y.lo - bound;
  const double highTail = y.lo + bound;

  if (m >= -1022) {
    const double lower = y.hi + lowTail;
    const double upper = y.hi + highTail;
    // At m = -1022, y below 1 is a subnormal result, rounded further down.
    if (m > -1022 || lower >= 1) {
      if (lower != upper) return std::nullopt;
      if (m > 1000) return (lower * PowerOfTwo(m - 1000)) * 0x1p1000;  // may overflow, rightly
      return lower * PowerOfTwo(m);
    }
    if (upper >= 1) return std::nullopt;  // either side of the smallest normal
  }
  const double grid = PowerOfTwo(-1074 - m);  // m >= -1098, so 2^-52 .. 2^24
  const Pair lowSum = TwoSum(y.hi, lowTail);
  const Pair highSum = TwoSum(y.hi, highTail);
  const double lower = RoundToMultiple(lowSum.hi, lowSum.lo, grid);
  if (lower != RoundToMultiple(highSum.hi, highSum.lo, grid)) return std::nullopt;
  // lower is a multiple of 2^-1074 / 2^m: scaled in two exact steps.
  return (lower * 0x1p-64) * PowerOfTwo(m + 64);
}

}  // namespace dorvex::detail
