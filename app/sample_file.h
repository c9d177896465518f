#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "report/analysis_columns.h"

namespace dorvex {

// dorvex-table's exit status when every sample was computed, when some
// sample could not be read or computed, and when some was refused (and none
// failed), as --water and --ccpp use 0, 1 and 2. A file that cannot be read
// or whose header is wrong is a misuse: 2 as well.
inline constexpr int kAnalysisCompleted = 0;
inline constexpr int kAnalysisSampleFailed = 1;
inline constexpr int kAnalysisSampleRefused = 2;
inline constexpr int kAnalysisFileRefused = 2;

// The samples of the analysis file at `path`, a CSV file or, by its name, a
// workbook; none, the reason told on `errors`, when it cannot be read or its
// header is wrong.
std::optional<std::vector<AnalysisSample>> ReadSamples(std::string_view path, std::ostream& errors);

// " row " for a workbook, whose sheet numbers its rows, " line " for a CSV
// file: how a message points into the file at `path`.
std::string_view PlaceInFile(std::string_view path);

// Names each row with a problem on `errors` by its line and returns the
// exit status the rows make.
template <class Result>
int TellProblems(std::span<const SampleRow<Result>> rows, std::string_view path,
                 std::ostream& errors) {
  int status = kAnalysisCompleted;
  for (const SampleRow<Result>& row : rows) {
    if (row.problem.empty()) continue;
    errors << "dorvex-table: " << path << PlaceInFile(path) << row.sample.line << ": "
           << row.problem << "\n";
    if (!row.refused) {
      status = kAnalysisSampleFailed;
    } else if (status == kAnalysisCompleted) {
      status = kAnalysisSampleRefused;
    }
  }
  return status;
}

}  // namespace dorvex
