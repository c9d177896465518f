#pragma once

#include <ostream>
#include <string_view>

#include "app/sample_file.h"
#include "app/table_arguments.h"

namespace dorvex {

// The samples of --dose CHEMICAL --target GOAL=VALUE FILE, each dosed by
// water/, written to `out` as aligned text in the user's number settings or
// as CSV (with --curve, their titration curves instead), or to the --xlsx
// file (its curves on a second sheet with --curve). A chemical, target,
// flow or strength that cannot be read is a misuse (2), told on `errors`;
// a sample with a problem (a target its water cannot reach among them)
// keeps its row, the problem in it, and is named on `errors` by its line.
// Returns the exit status, or `outputFailure` when the workbook cannot be
// written.
int RunDosingTable(const TableArguments& arguments, std::string_view decimalSeparator,
                   std::ostream& out, std::ostream& errors, int outputFailure);

}  // namespace dorvex
