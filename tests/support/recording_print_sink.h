#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "report/print_sink.h"
#include "report/table_lines.h"
#include "tests/support/event_log.h"

namespace dorvex::testing_support {

// A printer that keeps every line it is given and, when told to, fails as a
// printer that is gone or turns the job away would. With an event log it
// also logs each call as its event: SettingApplied, LinePrinted,
// DocumentEnded, DocumentAbandoned.
class RecordingPrintSink final : public PrintSink {
 public:
  RecordingPrintSink() = default;
  explicit RecordingPrintSink(EventLog& log) : log_(&log) {}

  void ApplySetting(PrintSetting which, float value) override;
  void PrintLine(const PrintLineItems& items) override;
  void EndDocument() override;
  void AbandonDocument() override;
  int LinesPerPage() const override { return linesPerPage; }

  std::vector<PrintLineItems> lines;  // of every document so far
  int documentsEnded = 0;
  int documentsAbandoned = 0;
  int linesPerPage = 0;  // none: the report has no pages to count
  // Where set, the call throws a PrintError with this message.
  std::optional<std::string> printLineFailure;
  std::optional<std::string> endDocumentFailure;  // after the document has ended
  // Where set, the user stops the document as it ends: PrintCancelled.
  bool endDocumentCancelled = false;

 private:
  template <class Kind>
  void Log(Kind event) {
    if (log_ != nullptr) log_->emplace_back(std::in_place_type<Kind>, std::move(event));
  }

  EventLog* log_ = nullptr;
};

// The rows on paper, so that a test counts and reads them without taking
// the column header for one: the printed lines whose items are a result
// row's five fields, each at its column's tab as PrintRow lays them out, as
// the texts of those fields.
std::vector<RowTexts> PrintedRows(const EventLog& log);

// The printed lines of the column header, as PrintHeader prints them after
// the parameter block.
std::vector<LinePrinted> PrintedColumnHeaders(const EventLog& log);

}  // namespace dorvex::testing_support
