/*
 * Lays out the printed report. PrintHeader sets two set-up values, then prints three empty lines,
 * five labelled parameters, one empty line and two heading lines. Those are the eleven lines that
 * kReportHeaderLines counts. Each row and the run's end or abandonment go straight to the sink.
 */
#include "report/printed_report.h"

#include <string_view>

namespace dorvex {
namespace {

constexpr std::string_view kKspLabel = "溶解度積Ksp(mol/L)2 = ";
constexpr std::string_view kTotalCarbonateLabel = "全炭酸濃度(mol/L)     = ";
constexpr std::string_view kCarbonateMgCLabel = "全炭酸濃度(mg-C/L)  = ";
constexpr std::string_view kTotalCalciumLabel = "全Ca濃度(mol/L)        = ";
constexpr std::string_view kCalciumMgCaLabel = "全Ca濃度(mg-Ca/L)   = ";
constexpr std::string_view kColumnHeader =
    " pH     Dorvex溶解度(mg/l)   Dorvex↓(mg/l)     　溶解性Ca(mg/l)      　液中CO3--(mg-C/l) ";
constexpr std::string_view kColumnSubHeader = "(溶解性Dorvex含む)    (溶解性Dorvex含む) ";

constexpr int kParameterColumn = 40;
constexpr int kHeaderColumn = 14;
constexpr int kSubHeaderColumn = 63;

// A line of one empty text only advances the paper by one line.
void PrintEmptyLine(PrintSink& sink) { sink.PrintLine({std::string()}); }

// Each parameter line starts at print column 40 with its label, followed by the value text as
// given.
void PrintParameter(PrintSink& sink, std::string_view label, const std::string& value) {
  sink.PrintLine({PrintTab{kParameterColumn}, std::string(label), value});
}

void PrintHeading(PrintSink& sink, int column, std::string_view text) {
  sink.PrintLine({PrintTab{column}, std::string(text)});
}

}  // namespace

void BeginRun(PrintSink& sink) { sink.ApplySetting(PrintSetting::A, 12.0f); }

void PrintHeader(PrintSink& sink, const ReportParameters& parameters) {
  sink.ApplySetting(PrintSetting::B, 100.0f);
  sink.ApplySetting(PrintSetting::C, 50.0f);
  for (int i = 0; i < 3; ++i) PrintEmptyLine(sink);
  PrintParameter(sink, kKspLabel, parameters.kspText);
  PrintParameter(sink, kTotalCarbonateLabel, parameters.totalCarbonateText);
  PrintParameter(sink, kCarbonateMgCLabel, parameters.derived.carbonateMgC);
  PrintParameter(sink, kTotalCalciumLabel, parameters.totalCalciumText);
  PrintParameter(sink, kCalciumMgCaLabel, parameters.derived.calciumMgCa);
  PrintEmptyLine(sink);
  PrintHeading(sink, kHeaderColumn, kColumnHeader);
  PrintHeading(sink, kSubHeaderColumn, kColumnSubHeader);
}

void PrintResultRow(PrintSink& sink, const RowTexts& print) { sink.PrintLine(PrintRow(print)); }

void EndRun(PrintSink& sink) { sink.EndDocument(); }

void AbandonRun(PrintSink& sink) { sink.AbandonDocument(); }

std::uint64_t ReportPageCount(std::uint64_t rows, int linesPerPage) {
  // A non-positive count, such as a pageless sink's 0, gives 0 rather than dividing by zero.
  if (linesPerPage <= 0) return 0;
  const auto perPage = static_cast<std::uint64_t>(linesPerPage);
  // Rounds header lines plus rows up to whole pages; for example, 30 rows at 20 lines a page give
  // (11 + 30 + 19) / 20 = 3.
  return (kReportHeaderLines + rows + perPage - 1) / perPage;
}

}  // namespace dorvex
