#pragma once

// The error-free transformations of double arithmetic: each returns a rounded
// result together with the exact error of that rounding, so that a sum or a
// product can be carried to twice the precision of a double. They hold only
// for round-to-nearest arithmetic without fused operations, which the build
// asks for (-ffp-contract=off).

namespace dorvex::detail {

struct Pair {
  double hi;
  double lo;
};

// hi + lo == a + b exactly, hi = fl(a + b).
inline Pair TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  const double err = (a - (s - bb)) + (b - bb);
  return {s, err};
}

// The same for |a| >= |b| (or a == 0), in three operations instead of six.
inline Pair FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// Veltkamp's split: hi + lo == a, each of at most 26 significant bits, so
// that the products of halves are exact; for |a| well inside the range.
inline Pair Split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// A double with its split made once, in advance: a constant multiplied at
// every call is not split again.
struct SplitDouble {
  double value = 0;
  double hi = 0;
  double lo = 0;
};

inline SplitDouble SplitOnce(double value) {
  const Pair halves = Split(value);
  return {value, halves.hi, halves.lo};
}

// hi + lo == a * b exactly (Dekker), for |a|, |b| well inside the range.
inline Pair TwoProduct(const SplitDouble& a, double b) {
  const double p = a.value * b;
  const Pair bs = Split(b);
  const double err = ((a.hi * bs.hi - p) + a.hi * bs.lo + a.lo * bs.hi) + a.lo * bs.lo;
  return {p, err};
}

}  // namespace dorvex::detail
