#pragma once

#include <string>
#include <string_view>

#include "core/run_error.h"
#include "run/run_refusal.h"

namespace dorvex {

// A run error in words for a terminal: its kind, the argument it concerns
// when `argument` is not empty ("conversion error in PH_MAX (argument 5)"),
// what went wrong, and the decimal separator the locale expects when another
// one would have converted.
std::string DescribeRunError(const RunError& error, std::string_view argument);

// A refused run in words for a terminal, with what to do about it.
std::string DescribeRefusal(RefusalReason reason);

}  // namespace dorvex
