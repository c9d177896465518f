#pragma once

#include <optional>

namespace dorvex::detail {

// 10^exponent by double-double arithmetic: the correctly rounded result when
// the evaluation's error bound proves it, nothing (about one exponent in
// 40,000) when only PowerOfTenSlow can decide.
std::optional<double> PowerOfTenFast(double exponent);

}  // namespace dorvex::detail
