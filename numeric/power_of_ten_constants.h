#pragma once

#include <array>

#include "numeric/error_free.h"

namespace dorvex::detail {

// The constants of the fast power of ten, derived once, at first use, from
// the multi-precision logarithms and exponential (wide_fixed_functions.h)
// rather than copied in as literals, so that their accuracy follows from the
// same argument as the slow path.
struct PowerOfTenConstants {
  struct DoubleDouble {
    double hi = 0;
    double lo = 0;
  };
  // 2^(j/256) as hi + lo, hi of 27 significant bits so that its product with
  // 26 bits is exact; within 2^-79 of it, hi >= 1.
  std::array<DoubleDouble, 256> twoToEighthBits{};
  // ln 10 as hi + lo, within 2^-103 of it absolutely; hi also split.
  DoubleDouble ln10;
  SplitDouble ln10Split;
  // ln 2 / 256 as hi + mid + lo, hi and mid of at most 34 significant bits,
  // so that their products with an integer below 2^19 are exact; within
  // 2^-125 of it absolutely.
  double ln2Over256Hi = 0;
  double ln2Over256Mid = 0;
  double ln2Over256Lo = 0;
  // 256 log2(10), to a few ulps: it only picks the nearest k.
  double log2TenTimes256 = 0;
};

const PowerOfTenConstants& GetPowerOfTenConstants();

}  // namespace dorvex::detail
