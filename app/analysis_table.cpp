/*
 * Reads the sample file, analyses each sample, and passes the resulting rows either to the
 * workbook writer or to a text or CSV formatter, whose whole text reaches `out` in one write. A
 * file that cannot be read stops the run before any row is made. Otherwise the status that comes
 * from the samples' problems stands, unless the workbook cannot be written, in which case
 * `outputFailure` replaces it.
 */
#include "app/analysis_table.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "report/analysis_table.h"
#include "ui/commands/analysis_commands.h"
#if defined(DORVEX_HAS_WORKBOOK)
#include "sample_file_reader/sample_file.h"
#include "workbook/analysis_workbook.h"
#endif

namespace dorvex {
namespace {

// The text columns are padded to the widest sample name, which is measured once before any line is
// written. The decimal separator is passed only to the text lines; CSV lines are given none.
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
  // Besides the rows, the workbook receives the analysis file's path and the time it was written.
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
  std::optional<std::vector<AnalysisSample>> samples = ReadSamples(path, errors);
  if (!samples) return kAnalysisFileRefused;
  const std::vector<AnalysisRow> rows = AnalyseSamples(std::move(*samples));
  const int status = TellProblems<water::AnalysisResult>(rows, path, errors);
  if (arguments.output == TableOutput::Xlsx) {
    const int written = WriteWorkbook(arguments, rows, errors, outputFailure);
    // A workbook failure outranks whatever the samples achieved; when the workbook is written, the
    // status from the samples' problems is returned.
    return written != 0 ? written : status;
  }
  const std::string table = Table(rows, arguments.output == TableOutput::Csv, decimalSeparator);
  out.write(table.data(), static_cast<std::streamsize>(table.size()));
  return status;
}

}  // namespace dorvex
