#pragma once

namespace dorvex {

// 10^exponent correctly rounded to the nearest double, ties to even, for
// every double exponent: the same digits on every platform, which no
// platform's pow guarantees. Subnormal results are rounded once, at their own
// precision; too large a result is +infinity, too small a one +0; NaN gives
// NaN.
double PowerOfTen(double exponent);

}  // namespace dorvex
