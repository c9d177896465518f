#pragma once

namespace dorvex::testing_support {

// 10^exponent rounded once to the nearest double (ties to even), subnormals
// at their own precision, by MPFR: the reference every check of PowerOfTen
// compares against.
double ExactPowerOfTen(double exponent);

}  // namespace dorvex::testing_support
