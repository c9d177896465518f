#include "app/sample_file.h"

#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "sample_files/analysis_file.h"
#if defined(DORVEX_HAS_WORKBOOK)
#include "workbook/analysis_workbook_reading.h"
#endif

namespace dorvex {
namespace {

std::optional<std::string> ReadWhole(std::string_view path) {
  std::ifstream file(PathOf(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return text;
}

using AnalysisRead = std::variant<std::vector<AnalysisSample>, AnalysisFileProblem>;

// The file read as CSV or as a workbook; nothing when it cannot be read at all.
std::optional<AnalysisRead> ReadSamplesOrNothing(std::string_view path) {
  if (IsAnalysisWorkbook(PathOf(path))) {
#if defined(DORVEX_HAS_WORKBOOK)
    return ReadAnalysisWorkbook(PathOf(path));
#else
    return AnalysisFileProblem{
        0, "this build reads no .xlsx files (it was built without libxlsxwriter)"};
#endif
  }
  const std::optional<std::string> text = ReadWhole(path);
  if (!text) return std::nullopt;
  return ReadAnalysisFile(*text);
}

}  // namespace

std::filesystem::path PathOf(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string_view PlaceInFile(std::string_view path) {
  return IsAnalysisWorkbook(PathOf(path)) ? " row " : " line ";
}

std::optional<std::vector<AnalysisSample>> ReadSamples(std::string_view path,
                                                       std::ostream& errors) {
  std::optional<AnalysisRead> read = ReadSamplesOrNothing(path);
  if (!read) {
    errors << "dorvex-table: cannot read " << path << "\n";
    return std::nullopt;
  }
  if (const auto* problem = std::get_if<AnalysisFileProblem>(&*read)) {
    errors << "dorvex-table: " << path;
    if (problem->line != 0) errors << PlaceInFile(path) << problem->line;
    errors << ": " << problem->problem << "\n";
    return std::nullopt;
  }
  return std::move(std::get<std::vector<AnalysisSample>>(*read));
}

}  // namespace dorvex
