#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/table_arguments.h"
#include "run/water_input_table.h"
#include "ui/commands/run_outcome.h"

namespace dorvex {

// The inputs of the table's model in the order it reads them, its arguments
// first: kWaterSweepInputs or kCcppInputs.
std::span<const WaterInput> WaterTableInputs(TableModel model);

// How a real-water table ended and, unless it completed, the problem in
// words: a line each, for standard error.
struct WaterTableOutcome {
  RunOutcome outcome = RunOutcome::Completed;
  std::vector<std::string> problems;
};

// Real water in the terminal: the sweep of --water or the CCPP of --ccpp,
// through the commands the real-water window uses. The operands and options
// are read in the user's number settings; the table goes to `out` as aligned
// text with the user's decimal separator, or as CSV. A sweep writes every
// row it can compute; the pHs it cannot are named in the problem's lines,
// one line for each run of them. One refused before its first row, or
// without a row, writes nothing.
// The caller has checked the number of operands.
WaterTableOutcome RunWaterTable(const TableArguments& arguments, std::string_view decimalSeparator,
                                std::ostream& out);

}  // namespace dorvex
