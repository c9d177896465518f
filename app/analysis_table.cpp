#include "app/analysis_table.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "report/analysis_file.h"
#include "report/analysis_table.h"
#include "ui/commands/analysis_commands.h"
#if defined(DORVEX_HAS_WORKBOOK)
#include "workbook/analysis_workbook.h"
#include "workbook/analysis_workbook_reading.h"
#endif

namespace dorvex {
namespace {

std::filesystem::path PathOf(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::optional<std::string> ReadWhole(std::string_view path) {
  std::ifstream file(PathOf(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return text;
}

using AnalysisRead = std::variant<std::vector<AnalysisSample>, AnalysisFileProblem>;

// The samples of the file, read as CSV or as a workbook; nothing when the
// file cannot be read at all.
std::optional<AnalysisRead> ReadSamples(std::string_view path) {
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

std::string Table(std::span<const AnalysisRow> rows, bool csv, std::string_view separator) {
  std::string text;
  if (csv) {
    text = AnalysisCsvHeader();
    for (const AnalysisRow& row : rows) AppendAnalysisCsvLine(text, row);
  } else {
    const std::size_t nameWidth = AnalysisNameWidth(rows);
    text = AnalysisTextHeader(nameWidth);
    for (const AnalysisRow& row : rows) AppendAnalysisTextLine(text, row, nameWidth, separator);
  }
  return text;
}

int WriteWorkbook(const TableArguments& arguments, std::span<const AnalysisRow> rows,
                  std::ostream& errors, int outputFailure) {
#if defined(DORVEX_HAS_WORKBOOK)
  const auto failure = WriteAnalysisWorkbook(
      PathOf(arguments.xlsxPath),
      {std::string(arguments.analysisPath), std::chrono::system_clock::now()}, rows);
  if (!failure) return 0;
  errors << "dorvex-table: cannot write " << arguments.xlsxPath << ": " << *failure << "\n";
#else
  (void)rows;
  errors << "dorvex-table: cannot write " << arguments.xlsxPath
         << ": this build writes no .xlsx files (it was built without libxlsxwriter)\n";
#endif
  return outputFailure;
}

}  // namespace

int RunAnalysisTable(const TableArguments& arguments, std::string_view decimalSeparator,
                     std::ostream& out, std::ostream& errors, int outputFailure) {
  const std::string_view path = arguments.analysisPath;
  std::optional<AnalysisRead> read = ReadSamples(path);
  if (!read) {
    errors << "dorvex-table: cannot read " << path << "\n";
    return kAnalysisFileRefused;
  }
  // A sheet numbers its rows where a text file has lines.
  const std::string_view place = IsAnalysisWorkbook(PathOf(path)) ? " row " : " line ";
  if (const auto* problem = std::get_if<AnalysisFileProblem>(&*read)) {
    errors << "dorvex-table: " << path;
    if (problem->line != 0) errors << place << problem->line;
    errors << ": " << problem->problem << "\n";
    return kAnalysisFileRefused;
  }
  const std::vector<AnalysisRow> rows =
      AnalyseSamples(std::move(std::get<std::vector<AnalysisSample>>(*read)));
  int status = kAnalysisCompleted;
  for (const AnalysisRow& row : rows) {
    if (row.problem.empty()) continue;
    errors << "dorvex-table: " << path << place << row.sample.line << ": " << row.problem << "\n";
    if (!row.refused) {
      status = kAnalysisSampleFailed;
    } else if (status == kAnalysisCompleted) {
      status = kAnalysisSampleRefused;
    }
  }
  if (arguments.output == TableOutput::Xlsx) {
    const int written = WriteWorkbook(arguments, rows, errors, outputFailure);
    return written != 0 ? written : status;
  }
  const std::string table = Table(rows, arguments.output == TableOutput::Csv, decimalSeparator);
  out.write(table.data(), static_cast<std::streamsize>(table.size()));
  return status;
}

}  // namespace dorvex
