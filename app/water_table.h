#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "app/table_arguments.h"

namespace dorvex {

// The operands real water takes, in order, for the usage message and the
// problems that name one.
inline constexpr std::string_view kWaterSweepOperands[] = {"TOTAL_CARBONATE", "TOTAL_CALCIUM",
                                                           "PH_MIN", "PH_MAX", "PH_STEP"};
inline constexpr std::string_view kCcppOperands[] = {"PH", "CALCIUM", "ALKALINITY"};

// How a real-water table ended: the exit status (0 done, 1 the calculation
// failed, 2 a refused run) and, unless done, the problem in words.
struct WaterTableOutcome {
  int status = 0;
  std::string problem;
};

// Real water in the terminal: the sweep of --water or the CCPP of --ccpp.
// The operands and options are read in the user's number settings; the table
// goes to `out` as aligned text with the user's decimal separator, or as CSV.
// A sweep that stops keeps the rows it has written. The caller has checked
// the number of operands.
WaterTableOutcome RunWaterTable(const TableArguments& arguments, std::string_view decimalSeparator,
                                std::ostream& out);

}  // namespace dorvex
