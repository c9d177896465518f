// A whole run on six arbitrary texts: no crash, no hang, only the four
// failure kinds, a refusal or a declined print job, a list that only ever
// grows, and print calls that always form whole documents, ended or
// abandoned. The run goes through the tests' scripted window and recording
// printer; the checks read what they recorded.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/sweep.h"
#include "run/read_inputs.h"
#include "tests/support/event_log.h"
#include "tests/support/recording_print_sink.h"
#include "tests/support/scripted_window.h"
#include "ui/commands/commands.h"

namespace {

using namespace dorvex;
using namespace dorvex::testing_support;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Runs longer than this are passed over: a run of a million rows takes a
// second, and the fuzzer would spend its time on the few inputs that ask for
// one. What only such runs meet, the refusal above the row limit, is held by
// the unit tests.
constexpr std::uint64_t kMaxFuzzedRows = 2000;

// Counted as the run will count them, from the texts as the run reads them.
bool LongerThanFuzzed(const InputTexts& texts, std::string_view separator) {
  SweepInputs inputs;
  try {
    inputs = ReadSweepInputs(texts, separator);
  } catch (const RunError&) {
    return false;  // the run stops at the text
  }
  // A zero step is refused before its first row, so it costs nothing.
  return inputs.phStep != 0 &&
         CountPhSteps(inputs.phMax, inputs.phMin, inputs.phStep, kMaxFuzzedRows) > kMaxFuzzedRows;
}

// Whether the display box (Text7, Text8) is enabled, as the run left it; an
// input box is never touched.
bool& DisplayEnabled(std::array<bool, 2>& displays, BoxName box) {
  Require(box == BoxName::Text7 || box == BoxName::Text8);
  return displays[box == BoxName::Text7 ? 0 : 1];
}

// The order of what the run did: settings, lines and the end or abandoning of
// the print document only inside a document that the A setting (always 12)
// began; the question about a large job asked before anything is shown; the
// display boxes written only while enabled; the run begun once, inside the
// document, before its first line; no empty line and no clearing of the list.
// Returns whether a document is still open.
bool CheckEvents(const EventLog& log) {
  bool documentOpen = false;
  bool shown = false;  // a display box written or a line appended
  bool runBegun = false;
  std::array<bool, 2> displays = {false, false};
  for (const Event& event : log) {
    if (const auto* setting = std::get_if<SettingApplied>(&event)) {
      const bool begins = setting->which == PrintSetting::A;
      Require(begins ? setting->value == 12 && !documentOpen : documentOpen);
      documentOpen = true;
    } else if (std::holds_alternative<LinePrinted>(event)) {
      Require(documentOpen);
    } else if (std::holds_alternative<DocumentEnded>(event) ||
               std::holds_alternative<DocumentAbandoned>(event)) {
      Require(documentOpen);
      documentOpen = false;
    } else if (std::holds_alternative<LargePrintAsked>(event)) {
      Require(documentOpen && !shown);
    } else if (std::holds_alternative<RunBegun>(event)) {
      Require(documentOpen && !runBegun);
      runBegun = true;
    } else if (const auto* appended = std::get_if<ResultLineAppended>(&event)) {
      Require(runBegun && !appended->line.empty());
      shown = true;
    } else if (const auto* enabling = std::get_if<BoxEnabledSet>(&event)) {
      DisplayEnabled(displays, enabling->box) = enabling->enabled;
    } else if (const auto* written = std::get_if<BoxTextSet>(&event)) {
      Require(DisplayEnabled(displays, written->box));
      shown = true;
    } else {
      Require(std::holds_alternative<ProblemReported>(event));  // a clearing is wrong
    }
  }
  return documentOpen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool printSelected = data[0] & 1;
  const std::string separator = (data[0] & 2) ? "," : ".";
  // Six texts separated by newlines; missing ones stay empty.
  InputTexts texts;
  std::size_t box = 0;
  for (std::size_t i = 1; i < size && box < 6; ++i) {
    if (data[i] == '\n') {
      ++box;
    } else {
      texts[box] += static_cast<char>(data[i]);
    }
  }
  if (LongerThanFuzzed(texts, separator)) return 0;

  EventLog log;
  ScriptedWindow view(log);
  view.Type(texts);
  view.printSelected = printSelected;
  view.keepLines = false;
  // Every answer in turn, so that each path of the question is run.
  view.largePrintAnswer = static_cast<PrintChoice>((data[0] >> 2) % 3);
  RecordingPrintSink sink(log);
  sink.linesPerPage = (data[0] & 32) ? 60 : 0;
  const RunOutcome outcome = CalculateCommand(view, sink, separator);

  Require(!CheckEvents(log));
  Require(!view.Enabled(BoxName::Text7) && !view.Enabled(BoxName::Text8));
  Require(view.Reads(BoxName::Text7) == 0 && view.Reads(BoxName::Text8) == 0);
  const std::size_t questions = EventsOf<LargePrintAsked>(log).size();
  Require(questions <= 1);
  if (questions == 1) Require(printSelected);
  for (const PrintLineItems& items : sink.lines) Require(!items.empty());
  const std::size_t printedRows = PrintedRows(log).size();
  const bool printingDeclined =
      questions == 1 && view.largePrintAnswer == PrintChoice::CalculateWithoutPrinting;
  if (printSelected) Require(printedRows == (printingDeclined ? 0 : view.listLength));
  const int documents = sink.documentsEnded + sink.documentsAbandoned;
  // A document with a row on it is ended; one that stopped before its first
  // row is thrown away.
  if (printedRows > 0) Require(sink.documentsAbandoned == 0);
  if (outcome != RunOutcome::Completed && printedRows == 0) {
    Require(sink.documentsAbandoned == documents);
  }
  const std::size_t problems = view.problems.size();
  switch (outcome) {
    case RunOutcome::Ignored:
      Require(documents == 0 && view.listLength == 0 && problems == 0);
      break;
    case RunOutcome::Completed: Require(sink.documentsEnded == 1 && problems == 0); break;
    case RunOutcome::Failed:
      Require(documents == 1 && problems == 1);
      Require(!std::holds_alternative<RunRefusal>(view.problems.back()));
      break;
    case RunOutcome::Refused:
      Require(documents == 1 && sink.documentsAbandoned == 1 && problems == 1 &&
              view.listLength == 0);
      Require(std::holds_alternative<RunRefusal>(view.problems.back()));
      break;
    case RunOutcome::Cancelled:
      Require(questions == 1 && view.largePrintAnswer == PrintChoice::Cancel);
      Require(documents == 1 && sink.documentsAbandoned == 1 && problems == 0 &&
              view.listLength == 0);
      break;
  }
  return 0;
}
