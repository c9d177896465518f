/*
 * Reads an analysis file through the sample-file reader and turns its two failure kinds into one
 * message each on `errors`. Callers get either every sample or nothing.
 */
#include "app/sample_file.h"

#include <utility>
#include <variant>

#include "sample_file_reader/sample_file.h"

namespace dorvex {

std::string_view PlaceInFile(std::string_view path) {
  return IsAnalysisWorkbook(PathOf(path)) ? " row " : " line ";
}

std::optional<std::vector<AnalysisSample>> ReadSamples(std::string_view path,
                                                       std::ostream& errors) {
  SampleFileRead read = ReadSampleFile(PathOf(path));
  if (std::holds_alternative<UnreadableFile>(read)) {
    errors << "dorvex-table: cannot read " << path << "\n";
    return std::nullopt;
  }
  if (const auto* problem = std::get_if<AnalysisFileProblem>(&read)) {
    errors << "dorvex-table: " << path;
    // A line of zero carries no place, so the message names only the file.
    if (problem->line != 0) errors << PlaceInFile(path) << problem->line;
    errors << ": " << problem->problem << "\n";
    return std::nullopt;
  }
  return std::move(std::get<std::vector<AnalysisSample>>(read));
}

}  // namespace dorvex
