#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/print_sink.h"
#include "tests/support/event_log.h"

namespace dorvex::testing_support {

// A printer that keeps every line it is given and, when told to, fails as a
// printer that is gone or turns the job away would. With an event log it
// also logs each call: "setting A=12", "print: " with each tab as [column],
// "end document".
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

 private:
  void Log(std::string event);

  EventLog* log_ = nullptr;
};

// What a logged print event is, read from the event itself, so that a test
// counts the rows on paper without taking the column header for one.
//
// A result row: its five fields, each at its tab, each a number (with the
// asterisks that fill it out to its column).
bool IsPrintedRow(std::string_view event);
// One of the two lines of the column header, as PrintHeader prints them.
bool IsColumnHeader(std::string_view event);

}  // namespace dorvex::testing_support
