/*
 * Implements a test printer that records each print call, and two readers that pick rows and
 * column headers back out of an event log, matching lines against what PrintRow and PrintHeader
 * themselves produce.
 */
#include "tests/support/recording_print_sink.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "report/printed_report.h"

namespace dorvex::testing_support {
namespace {

// The texts of the line's fields when the line is a printed row: PrintRow
// of them gives the very same items.
std::optional<RowTexts> RowOf(const LinePrinted& line) {
  // A row holds two items per column, with the field text at each odd index, so any other length
  // is not a row.
  if (line.items.size() != 2 * kListColumnCount) return std::nullopt;
  RowTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto* text = std::get_if<std::string>(&line.items[2 * i + 1]);
    if (text == nullptr) return std::nullopt;
    texts[i] = *text;
  }
  if (PrintRow(texts) != line.items) return std::nullopt;
  return texts;
}

}  // namespace

void RecordingPrintSink::ApplySetting(PrintSetting which, float value) {
  Log(SettingApplied{which, value});
}

void RecordingPrintSink::PrintLine(const PrintLineItems& items) {
  // Throws before logging, so a failed line leaves no LinePrinted event and is not kept.
  if (printLineFailure) throw PrintError(*printLineFailure);
  Log(LinePrinted{items});
  lines.push_back(items);
}

void RecordingPrintSink::EndDocument() {
  Log(DocumentEnded{});
  ++documentsEnded;
  // The end is logged and counted first, so a document that fails or is cancelled as it ends still
  // counts as ended.
  if (endDocumentFailure) throw PrintError(*endDocumentFailure);
  if (endDocumentCancelled) throw PrintCancelled{};
}

void RecordingPrintSink::AbandonDocument() {
  Log(DocumentAbandoned{});
  ++documentsAbandoned;
}

std::vector<RowTexts> PrintedRows(const EventLog& log) {
  std::vector<RowTexts> rows;
  for (const LinePrinted& line : EventsOf<LinePrinted>(log)) {
    if (const std::optional<RowTexts> row = RowOf(line)) rows.push_back(*row);
  }
  return rows;
}

std::vector<LinePrinted> PrintedColumnHeaders(const EventLog& log) {
  // The lines PrintHeader prints after the parameter block's closing empty line.
  static const std::vector<LinePrinted> kColumnHeaders = [] {
    EventLog header;
    RecordingPrintSink sink(header);
    PrintHeader(sink, {});
    const std::vector<LinePrinted> lines = EventsOf<LinePrinted>(header);
    const auto lastEmptyLine =
        std::find(lines.rbegin(), lines.rend(), LinePrinted{{std::string()}});
    // The search runs from the end to the last empty line; base() of that reverse iterator points
    // just past it, so the copy starts at the first header line.
    return std::vector<LinePrinted>(lastEmptyLine.base(), lines.end());
  }();
  std::vector<LinePrinted> found;
  for (const LinePrinted& line : EventsOf<LinePrinted>(log)) {
    if (std::find(kColumnHeaders.begin(), kColumnHeaders.end(), line) != kColumnHeaders.end()) {
      found.push_back(line);
    }
  }
  return found;
}

}  // namespace dorvex::testing_support
