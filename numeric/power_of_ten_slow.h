#pragma once

namespace dorvex::detail {

// 10^exponent correctly rounded to nearest, ties to even, for every double,
// by multi-precision arithmetic whose precision is raised until the rounding
// is certain. Slow (microseconds); PowerOfTen calls it only for the few
// exponents its double-double evaluation cannot round with certainty.
double PowerOfTenSlow(double exponent);

}  // namespace dorvex::detail
