#pragma once

#include <cstdint>
#include <string>

#include "report/derived_displays.h"
#include "report/print_sink.h"
#include "report/table_lines.h"

namespace dorvex {

// What the report's parameter block shows: three boxes' texts exactly as the
// user typed them, and the two derived totals.
struct ReportParameters {
  std::string kspText;
  std::string totalCarbonateText;
  std::string totalCalciumText;
  DerivedDisplays derived;
};

// Every run, printed or not, starts with the set-up value A = 12 ...
void BeginRun(PrintSink& sink);
// ... prints the parameter block and the column headers when printing is on ...
void PrintHeader(PrintSink& sink, const ReportParameters& parameters);
// ... one line per row ...
void PrintResultRow(PrintSink& sink, const RowTexts& print);
// ... and ends the document; or, when the run stopped before its first row
// was printed, abandons it.
void EndRun(PrintSink& sink);
void AbandonRun(PrintSink& sink);

// The lines PrintHeader prints.
inline constexpr std::uint64_t kReportHeaderLines = 11;

// The pages a report of the given rows takes at linesPerPage lines a page;
// 0 for a sink without pages (linesPerPage 0).
std::uint64_t ReportPageCount(std::uint64_t rows, int linesPerPage);

}  // namespace dorvex
