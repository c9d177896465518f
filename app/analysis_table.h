#pragma once

#include <ostream>
#include <string_view>

#include "app/sample_file.h"
#include "app/table_arguments.h"

namespace dorvex {

// The samples of --analysis FILE, each analysed by water/, written to `out`
// as aligned text in the user's number settings or as CSV, or to the
// --xlsx file (only when the file was read: whole or not at all). A sample
// with a problem keeps its row, the problem in it, and is named on `errors`
// by its line; so is a file that cannot be used. Returns the exit status,
// or `outputFailure` when the workbook cannot be written.
int RunAnalysisTable(const TableArguments& arguments, std::string_view decimalSeparator,
                     std::ostream& out, std::ostream& errors, int outputFailure);

}  // namespace dorvex
