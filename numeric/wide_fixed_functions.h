#pragma once

#include "numeric/wide_fixed.h"

namespace dorvex::detail {

// Constants and the exponential in WideFixed arithmetic, each within a stated
// number of units of the last fraction bit (W = fraction bits) of the exact
// value. The counts are derived in wide_fixed_functions.cpp.

// ln 2, too small by less than 2W + 16 units.
WideFixed NaturalLogOfTwo(int fractionLimbs, int integerLimbs);
// ln 10, too small by less than 8W + 64 units.
WideFixed NaturalLogOfTen(int fractionLimbs, int integerLimbs);
// e^r for the stored 0 <= r < 1, too small by less than (W + 5)^2 units: the
// series takes at most W + 2 terms, as the n-th is below 2^-(n-1).
WideFixed Exponential(const WideFixed& r);

}  // namespace dorvex::detail
