#pragma once

#include <numbers>

namespace dorvex::water {

// log K, pH and saturation indices are decimal logarithms; the solves work in
// natural ones, which an exponential turns straight into an amount.
inline constexpr double kLn10 = std::numbers::ln10;

}  // namespace dorvex::water
