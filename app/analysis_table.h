#pragma once

#include <ostream>
#include <string_view>

#include "app/table_arguments.h"

namespace dorvex {

// dorvex-table's exit status when every sample was computed, when some
// sample could not be read or computed, and when some was refused (and none
// failed), as --water and --ccpp use 0, 1 and 2. A file that cannot be read
// or whose header is wrong is a misuse: 2 as well.
inline constexpr int kAnalysisCompleted = 0;
inline constexpr int kAnalysisSampleFailed = 1;
inline constexpr int kAnalysisSampleRefused = 2;
inline constexpr int kAnalysisFileRefused = 2;

// The samples of --analysis FILE, each analysed by water/, written to `out`
// as aligned text in the user's number settings or as CSV, or to the
// --xlsx file (only when the file was read: whole or not at all). A sample
// with a problem keeps its row, the problem in it, and is named on `errors`
// by its line; so is a file that cannot be used. Returns the exit status,
// or `outputFailure` when the workbook cannot be written.
int RunAnalysisTable(const TableArguments& arguments, std::string_view decimalSeparator,
                     std::ostream& out, std::ostream& errors, int outputFailure);

}  // namespace dorvex
