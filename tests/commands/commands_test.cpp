/*
 * Tests CalculateCommand and ClearCommand against a scripted window and a recording print sink
 * that write into one shared event log. Each test can therefore check the order of print settings,
 * display writes, list lines, printed lines, document endings and reported problems. The fixture
 * types the six inputs, clears the log and runs the command, so the log holds only that run's
 * events. Table-driven suites cover failures partway through a sweep, the large-print question and
 * odd input text. Each suite checks that earlier lines survive, that the displays end disabled and
 * how the print document is closed.
 */
#include "ui/commands/commands.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/parse_number.h"
#include "tests/support/event_log.h"
#include "tests/support/example_run.h"
#include "tests/support/recording_print_sink.h"
#include "tests/support/reference_row_texts.h"
#include "tests/support/scripted_window.h"
#include "ui/commands/problem_message.h"

namespace dorvex {
namespace {

using testing::ElementsAre;
using testing_support::BoxEnabledSet;
using testing_support::BoxTextSet;
using testing_support::DocumentAbandoned;
using testing_support::DocumentEnded;
using testing_support::Event;
using testing_support::EventLog;
using testing_support::EventsAfter;
using testing_support::EventsBefore;
using testing_support::EventsOf;
using testing_support::LargePrintAsked;
using testing_support::LinePrinted;
using testing_support::PrintedColumnHeaders;
using testing_support::PrintedRows;
using testing_support::ProblemReported;
using testing_support::RecordingPrintSink;
using testing_support::ResultLineAppended;
using testing_support::RunBegun;
using testing_support::ScriptedWindow;
using testing_support::SettingApplied;

// The example run: Ksp 4.7E-9, both totals 0.001 mol/L, pH 12 down to 6 by 1, giving the seven
// list lines in kExampleLines.
const std::array<std::string, 6>& kExample = testing_support::kExampleInputs;
using testing_support::kExampleLines;

// The first event of a run that gets past an empty box. Text7 and Text8 are enabled while a run
// works and disabled at its end.
const Event kRunBegins = SettingApplied{PrintSetting::A, 12};
const Event kDisplaysEnabled[] = {BoxEnabledSet{BoxName::Text7, true},
                                  BoxEnabledSet{BoxName::Text8, true}};
const Event kDisplaysDisabled[] = {BoxEnabledSet{BoxName::Text7, false},
                                   BoxEnabledSet{BoxName::Text8, false}};

// A result row as the printer gets it: each field after the tab to its
// column.
LinePrinted PrintedRow(const RowTexts& fields) {
  // One tab stop for each result field in turn; the example's first row prints tab 14 "12.00",
  // then tab 22 "****6.78356353", and so on.
  constexpr std::array<int, 5> kTabs = {14, 22, 44, 66, 88};
  PrintLineItems items;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    items.insert(items.end(), {PrintTab{kTabs[i]}, fields[i]});
  }
  return {items};
}

// A parameter line of the printed header: tab 40, then the label and the value as two separate
// items.
LinePrinted PrintedParameter(const std::string& label, const std::string& value) {
  return {{PrintTab{40}, label, value}};
}

// A printed blank line is a line holding one empty text item, not a line with no items.
const LinePrinted kEmptyPrintedLine = {{std::string()}};

class CalculateCommandTest : public testing::Test {
 protected:
  // The inputs are typed before the log is cleared, so the typing is not among the events a test
  // checks; the separator is the user's decimal separator, "." unless one is given.
  RunOutcome Calculate(const std::array<std::string, 6>& inputs, std::string_view separator = ".") {
    window.Type(inputs);
    log.clear();
    return CalculateCommand(window, sink, separator);
  }

  // How many events of one alternative the run logged, counted over the whole log since the last
  // Calculate.
  template <class Kind>
  std::size_t Count() const {
    return EventsOf<Kind>(log).size();
  }

  // Shared by the window and the sink, so that their events interleave in the order they happened.
  EventLog log;
  ScriptedWindow window{log};
  RecordingPrintSink sink{log};
};

// Even without printing, the run applies setting A, writes the totals in mg/L to the displays
// (0.001 mol/L gives "12.00" carbonate and "40.00" calcium), appends the lines and ends the
// document.
TEST_F(CalculateCommandTest, WithoutPrintingAppendsTheLinesBetweenSetupAndEnd) {
  EXPECT_EQ(Calculate(kExample), RunOutcome::Completed);
  EventLog expected = {kRunBegins,
                       kDisplaysEnabled[0],
                       kDisplaysEnabled[1],
                       BoxTextSet{BoxName::Text7, "12.00"},
                       BoxTextSet{BoxName::Text8, "40.00"},
                       RunBegun{}};
  for (const std::string& line : kExampleLines) expected.push_back(ResultLineAppended{line});
  expected.insert(expected.end(), {DocumentEnded{}, kDisplaysDisabled[0], kDisplaysDisabled[1]});
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(window.problems.empty());
}

// Each line comes with the row it shows, so that nothing downstream needs to
// read numbers back from a text.
TEST_F(CalculateCommandTest, EachLineComesWithTheRowItShows) {
  // The rows are compared byte for byte with ComputePoint at each pH from 12 down to 6, so the row
  // handed to the window is the one computed, not one parsed back from its line.
  EXPECT_EQ(Calculate({"4,7E-9", "0,001", "0,001", "6", "12", "1"}, ","), RunOutcome::Completed);
  ASSERT_EQ(window.rows.size(), kExampleLines.size());
  ASSERT_EQ(window.lines.size(), window.rows.size());
  for (std::size_t i = 0; i < window.rows.size(); ++i) {
    const double ph = 12.0 - static_cast<double>(i);
    const SweepRow expected = ComputePoint(ParseNumber("4,7E-9", ","), 0.001, 0.001, ph);
    EXPECT_EQ(std::memcmp(&window.rows[i], &expected, sizeof expected), 0) << "pH " << ph;
    EXPECT_EQ(window.lines[i],
              testing_support::ListLine(testing_support::FormatRow(window.rows[i], ",").screen));
  }
}

// The printed header is three blank lines, five parameter lines, a blank line and two
// column-header lines, eleven in all. It comes after settings B and C and before RunBegun.
TEST_F(CalculateCommandTest, WithPrintingPrintsTheHeaderAndEachRowAfterItsLine) {
  window.printSelected = true;
  EXPECT_EQ(Calculate(kExample), RunOutcome::Completed);
  const Event firstLine = ResultLineAppended{kExampleLines.front()};
  const Event lastLine = ResultLineAppended{kExampleLines.back()};
  const LinePrinted columnHeader = {
      {PrintTab{14},
       " pH     Dorvex溶解度(mg/l)   Dorvex↓(mg/l)     \u3000溶解性Ca(mg/l)      "
       "\u3000液中CO3--(mg-C/l) "}};
  const LinePrinted columnSubHeader = {{PrintTab{63}, "(溶解性Dorvex含む)    (溶解性Dorvex含む) "}};
  EXPECT_THAT(EventsBefore(log, firstLine),
              ElementsAre(kRunBegins, kDisplaysEnabled[0], kDisplaysEnabled[1],
                          BoxTextSet{BoxName::Text7, "12.00"}, BoxTextSet{BoxName::Text8, "40.00"},
                          SettingApplied{PrintSetting::B, 100}, SettingApplied{PrintSetting::C, 50},
                          kEmptyPrintedLine, kEmptyPrintedLine, kEmptyPrintedLine,
                          PrintedParameter("溶解度積Ksp(mol/L)2 = ", "4.7E-9"),
                          PrintedParameter("全炭酸濃度(mol/L)     = ", "0.001"),
                          PrintedParameter("全炭酸濃度(mg-C/L)  = ", "12.00"),
                          PrintedParameter("全Ca濃度(mol/L)        = ", "0.001"),
                          PrintedParameter("全Ca濃度(mg-Ca/L)   = ", "40.00"), kEmptyPrintedLine,
                          columnHeader, columnSubHeader, RunBegun{}));
  // Each row goes to the printer right after its line to the list.
  const EventLog afterFirstLine = EventsAfter(log, firstLine);
  ASSERT_FALSE(afterFirstLine.empty());
  // Printed fields are padded with asterisks to a fixed width, where the list line uses spaces.
  EXPECT_EQ(afterFirstLine.front(), Event(PrintedRow({"12.00", "****6.78356353", "***93.07148819",
                                                      "****2.77140472", "****0.81402762"})));
  EXPECT_THAT(EventsAfter(log, lastLine),
              ElementsAre(PrintedRow({"*6.00", "****0.00140725", "****0.00000000", "***40.00000000",
                                      "****0.00016887"}),
                          DocumentEnded{}, kDisplaysDisabled[0], kDisplaysDisabled[1]));
  // The two column-header lines are printed once per run, not once per page.
  EXPECT_EQ(PrintedColumnHeaders(log), std::vector<LinePrinted>({columnHeader, columnSubHeader}));
  EXPECT_EQ(PrintedRows(log).size(), kExampleLines.size());
}

// The window is asked once for the header and once before each row: asks 1 to 3 cover the header
// and two rows. The other five rows reach the list only.
TEST_F(CalculateCommandTest, AsksForPrintingAgainAtEveryRow) {
  // Ticked for the header and the first two rows, then unticked.
  window.printSelectedAtAsk = [](int ask) { return ask <= 3; };
  Calculate(kExample);
  EXPECT_EQ(PrintedColumnHeaders(log).size(), 2u);
  EXPECT_EQ(PrintedRows(log).size(), 2u);
  EXPECT_EQ(window.lines.size(), kExampleLines.size());
}

TEST_F(CalculateCommandTest, AnEmptyBoxDoesNothingAtAll) {
  window.printSelected = true;
  // Each of the six boxes is emptied in turn, even with printing ticked: the run is Ignored and
  // logs nothing, not even setting A.
  for (std::size_t empty = 0; empty < 6; ++empty) {
    std::array<std::string, 6> inputs = kExample;
    inputs[empty].clear();
    EXPECT_EQ(Calculate(inputs), RunOutcome::Ignored) << "box " << empty + 1;
    EXPECT_TRUE(log.empty()) << "box " << empty + 1;
  }
}

TEST_F(CalculateCommandTest, ABoxOfSpacesIsNotEmptyButNotANumber) {
  std::array<std::string, 6> inputs = kExample;
  // Box 5 is the pH step; a lone space is not empty, so it is converted and fails as a conversion
  // naming that field.
  inputs[5] = " ";
  EXPECT_EQ(Calculate(inputs), RunOutcome::Failed);
  ASSERT_EQ(window.problems.size(), 1u);
  const auto& error = std::get<RunError>(window.problems[0]);
  EXPECT_EQ(error.Kind(), RunErrorKind::Conversion);
  EXPECT_EQ(error.Field(), InputField::PhStep);
}

TEST_F(CalculateCommandTest, LinesAccumulateUntilClear) {
  Calculate(kExample);
  Calculate(kExample);
  // Two example runs give 14 lines, the second run's first line at index 7.
  ASSERT_EQ(window.lines.size(), 14u);
  EXPECT_EQ(window.lines[7], kExampleLines[0]);
  ClearCommand(window);
  EXPECT_TRUE(window.lines.empty());
  // Clear empties the list only; the displays keep the last run's totals.
  EXPECT_EQ(window.Text(BoxName::Text7), "12.00");  // Clear leaves the boxes alone
  // pH 8 to 8 is one row. 0.0005 mol/L carbonate shows as 6.00, and 1.2e-7 mol/L calcium, about
  // 0.005 mg/L, rounds to 0.00.
  Calculate({"4.7E-9", "0.0005", "0.00000012", "8", "8", "1"});
  EXPECT_EQ(window.lines.size(), 1u);
  EXPECT_EQ(window.Text(BoxName::Text7), "6.00");
  EXPECT_EQ(window.Text(BoxName::Text8), "0.00");
}

TEST_F(CalculateCommandTest, AnEmptyRangeUpdatesTheDisplaysOnly) {
  window.printSelected = true;
  // A highest pH of 6 below a lowest of 12 gives no rows, so the Ksp box is never converted. The
  // displays and the 11 header lines are still written, and the document is ended.
  EXPECT_EQ(Calculate({"not a number", "0.001", "0.001", "12", "6", "1"}), RunOutcome::Completed);
  EXPECT_TRUE(window.lines.empty());
  EXPECT_EQ(window.Text(BoxName::Text7), "12.00");
  EXPECT_EQ(Count<LinePrinted>(), 11u);  // the header block, no rows
  EXPECT_EQ(PrintedRows(log).size(), 0u);
  EXPECT_EQ(sink.documentsEnded, 1);
}

TEST_F(CalculateCommandTest, FollowsTheUsersDecimalSeparator) {
  // The separator is used both ways: inputs are read with a comma, and the displays and list lines
  // are written with one.
  EXPECT_EQ(Calculate({"4,7E-9", "0,001", "0,001", "6", "12", "1"}, ","), RunOutcome::Completed);
  EXPECT_EQ(window.Text(BoxName::Text7), "12,00");
  ASSERT_EQ(window.lines.size(), 7u);
  EXPECT_EQ(window.lines[0], "12,00    6,78356353     93,07148819      2,77140472     0,81402762");
  // A dot where the user's separator is a comma is not a number.
  EXPECT_EQ(Calculate(kExample, ","), RunOutcome::Failed);
  EXPECT_EQ(std::get<RunError>(window.problems.back()).Field(), InputField::TotalCarbonate);
}

// linesBeforeFailure counts the rows listed and printed before the error; displaysWritten says
// whether Text7 got the totals; inputsToCheck lists the inputs for a failure that names no single
// field.
struct FailureCase {
  const char* name;
  std::array<std::string, 6> inputs;
  RunErrorKind kind;
  std::optional<InputField> field;
  std::size_t linesBeforeFailure;
  bool displaysWritten;
  std::vector<InputField> inputsToCheck;
};

class CalculateCommandFailure : public CalculateCommandTest,
                                public testing::WithParamInterface<FailureCase> {};

TEST_P(CalculateCommandFailure, StopsThereKeepsTheLinesAndClosesTheDocument) {
  const FailureCase& c = GetParam();
  window.printSelected = true;
  Calculate(kExample);  // lines of an earlier run must survive the failure
  // Every case runs with printing ticked, so paper and list can be compared.
  EXPECT_EQ(Calculate(c.inputs), RunOutcome::Failed);

  ASSERT_EQ(window.problems.size(), 1u);
  const auto& error = std::get<RunError>(window.problems[0]);
  EXPECT_EQ(error.Kind(), c.kind);
  EXPECT_EQ(error.Field(), c.field);
  EXPECT_EQ(error.InputsToCheck(), c.inputsToCheck);
  EXPECT_EQ(window.lines.size(), kExampleLines.size() + c.linesBeforeFailure);
  // The failed run's lines come after the earlier run's, which stay first and unchanged.
  EXPECT_TRUE(std::equal(kExampleLines.begin(), kExampleLines.end(), window.lines.begin()));
  const std::vector<BoxTextSet> displaysWritten = EventsOf<BoxTextSet>(log);
  EXPECT_EQ(std::ranges::any_of(displaysWritten,
                                [](const BoxTextSet& set) { return set.box == BoxName::Text7; }),
            c.displaysWritten);
  // The paper holds what the list holds, and no document is left open: one
  // with rows on it is ended, one without is thrown away, header and all.
  EXPECT_EQ(PrintedColumnHeaders(log).size(), c.displaysWritten ? 2u : 0u);
  EXPECT_EQ(PrintedRows(log).size(), c.linesBeforeFailure);
  const bool rowOnPaper = c.linesBeforeFailure > 0;
  // A document with one printed row or more is ended; a document with none is abandoned.
  EXPECT_EQ(Count<DocumentEnded>(), rowOnPaper ? 1u : 0u);
  EXPECT_EQ(Count<DocumentAbandoned>(), rowOnPaper ? 0u : 1u);
  EXPECT_FALSE(window.Enabled(BoxName::Text7));
  EXPECT_FALSE(window.Enabled(BoxName::Text8));
  // The problem is reported last, after the document is closed and the displays are turned off.
  EXPECT_EQ(log.back(), Event(ProblemReported{}));

  // The window goes on: the next run works as usual.
  window.problems.clear();
  // A failure leaves no state behind that changes the next run.
  EXPECT_EQ(Calculate(kExample), RunOutcome::Completed);
  EXPECT_TRUE(window.problems.empty());
}

// A bad water or pH-range box fails before the displays are written. A Ksp that is not a number,
// or a pH whose power of ten overflows or underflows, fails only at a row, after the displays. In
// PhTooLow, pH -140 is listed and -150 fails. A failure at the first row names PhMax first in
// inputsToCheck, while a later row names PhMin first.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculateCommandFailure,
    testing::Values(FailureCase{"TotalCarbonateNotANumber",
                                {"4.7E-9", "abc", "0.001", "6", "12", "1"},
                                RunErrorKind::Conversion,
                                InputField::TotalCarbonate,
                                0,
                                false,
                                {}},
                    FailureCase{"TotalCalciumNotANumber",
                                {"4.7E-9", "0.001", "1,5", "6", "12", "1"},
                                RunErrorKind::Conversion,
                                InputField::TotalCalcium,
                                0,
                                false,
                                {}},
                    FailureCase{"LowestPhNotANumber",
                                {"4.7E-9", "0.001", "0.001", "six", "12", "1"},
                                RunErrorKind::Conversion,
                                InputField::PhMin,
                                0,
                                false,
                                {}},
                    FailureCase{"HighestPhNotANumber",
                                {"4.7E-9", "0.001", "0.001", "6", "12x", "1"},
                                RunErrorKind::Conversion,
                                InputField::PhMax,
                                0,
                                false,
                                {}},
                    FailureCase{"KspNotANumberAtTheFirstRow",
                                {"4.7E-9?", "0.002", "0.001", "6", "12", "1"},
                                RunErrorKind::Conversion,
                                InputField::Ksp,
                                0,
                                true,
                                {}},
                    FailureCase{"TotalsTooLargeForTheDisplays",
                                {"4.7E-9", "1e308", "0.001", "6", "12", "1"},
                                RunErrorKind::Overflow,
                                {},
                                0,
                                false,
                                {InputField::TotalCarbonate, InputField::TotalCalcium}},
                    // Walking upward from 300 to 400, where 10^-pH underflows to zero.
                    FailureCase{"PhTooHigh",
                                {"4.7E-9", "0.002", "0.001", "400", "300", "-100"},
                                RunErrorKind::DivisionByZero,
                                {},
                                1,
                                true,
                                {InputField::PhMin, InputField::PhMax}},
                    FailureCase{"PhTooLow",
                                {"4.7E-9", "0.002", "0.001", "-150", "-140", "10"},
                                RunErrorKind::Overflow,
                                {},
                                1,
                                true,
                                {InputField::PhMin, InputField::PhMax}},
                    FailureCase{"PhFarTooLow",
                                {"4.7E-9", "0.002", "0.001", "-400", "-400", "1"},
                                RunErrorKind::Overflow,
                                {},
                                0,
                                true,
                                {InputField::PhMax, InputField::PhMin}},
                    // Walking down from 400, the highest pH is where the range went too far.
                    FailureCase{"HighestPhTooHigh",
                                {"4.7E-9", "0.002", "0.001", "300", "400", "100"},
                                RunErrorKind::DivisionByZero,
                                {},
                                0,
                                true,
                                {InputField::PhMax, InputField::PhMin}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A refusal comes before any line or printed line: the document is abandoned, the displays stay
// disabled and the earlier lines stay. "-0" equals zero, so it is refused like "0". A step of
// 0.000001 over 6 pH units gives about six million rows, above kMaxRunRows. Even -1e-300 counts as
// negative.
TEST_F(CalculateCommandTest, RefusesAZeroStepAndAHugeRunBeforeTheFirstRow) {
  struct Case {
    std::array<std::string, 6> inputs;
    RefusalReason reason;
    InputField field = InputField::PhStep;
  };
  window.printSelected = true;
  Calculate(kExample);
  const RefusalReason negative = RefusalReason::NegativeInput;
  for (const Case& c :
       {Case{{"4.7E-9", "0.001", "0.001", "6", "12", "0"}, RefusalReason::ZeroStep},
        Case{{"4.7E-9", "0.001", "0.001", "12", "6", "-0"}, RefusalReason::ZeroStep},
        Case{{"4.7E-9", "0.001", "0.001", "6", "12", "0.000001"}, RefusalReason::TooManyRows},
        Case{{"4.7E-9", "0.001", "0.001", "6", "12", "1e-300"}, RefusalReason::TooManyRows},
        // With unequal totals a negative Ksp used to give rows first.
        Case{{"-4.7E-9", "0.002", "0.001", "6", "12", "1"}, negative, InputField::Ksp},
        Case{{"-1e-300", "0.001", "0.001", "6", "12", "1"}, negative, InputField::Ksp},
        Case{{"4.7E-9", "-0.001", "0.001", "6", "12", "1"}, negative, InputField::TotalCarbonate},
        Case{{"4.7E-9", "0.001", "-1e-9", "6", "12", "1"}, negative, InputField::TotalCalcium},
        // The Ksp is the first box: a run with several negatives names it.
        Case{{"-4.7E-9", "-0.001", "-0.001", "6", "12", "1"}, negative, InputField::Ksp}}) {
    window.problems.clear();
    EXPECT_EQ(Calculate(c.inputs), RunOutcome::Refused);
    ASSERT_EQ(window.problems.size(), 1u);
    EXPECT_EQ(std::get<RunRefusal>(window.problems[0]).reason, c.reason);
    // RunRefusal's field defaults to PhStep, so the zero-step and too-many-rows cases name the
    // step box.
    EXPECT_EQ(InputToMend(window.problems[0]), c.field);
    EXPECT_EQ(window.lines.size(), kExampleLines.size());
    // Counts are taken per Calculate, since the fixture clears the log before each run.
    EXPECT_EQ(Count<LinePrinted>(), 0u);
    EXPECT_EQ(Count<DocumentEnded>(), 0u);
    EXPECT_EQ(Count<DocumentAbandoned>(), 1u);
    EXPECT_FALSE(window.Enabled(BoxName::Text7));
  }
}

// A run that reaches its sweep tells the view its conditions before its first
// line; a click on an empty box, a refusal or a cancelled question is no run.
TEST_F(CalculateCommandTest, ARunBeginsWithItsConditionsBeforeItsLines) {
  const auto before = std::chrono::system_clock::now();
  const std::array<std::string, 6> comma = {"4,7E-9", "0,001", "0,001", "6", "12", "1"};
  EXPECT_EQ(Calculate(comma, ","), RunOutcome::Completed);
  ASSERT_EQ(window.runs.size(), 1u);
  EXPECT_EQ(window.runs[0].inputTexts, comma);
  EXPECT_EQ(window.runs[0].decimalSeparator, ",");
  // startedAt is taken during the run, so it lies between the two clock readings around it.
  EXPECT_GE(window.runs[0].startedAt, before);
  EXPECT_LE(window.runs[0].startedAt, std::chrono::system_clock::now());
  // The summary keeps the texts as typed, commas included, and shows the pH range from highest to
  // lowest.
  EXPECT_EQ(RunConditionsSummary(window.runs[0]),
            "Ksp 4,7E-9, 全炭酸 0,001 mol/L, 全Ca 0,001 mol/L, pH 12→6, 刻み 1");

  EXPECT_EQ(Calculate({"4.7E-9", "", "0.001", "6", "12", "1"}), RunOutcome::Ignored);
  EXPECT_EQ(Calculate({"4.7E-9", "-1", "0.001", "6", "12", "1"}), RunOutcome::Refused);
  EXPECT_EQ(Calculate({"4.7E-9", "x", "0.001", "6", "12", "1"}), RunOutcome::Failed);
  // An ignored run, a refused run and a run that fails on a total add no conditions.
  EXPECT_EQ(window.runs.size(), 1u);
  // A Ksp that is not a number fails at the first row: the run had begun.
  EXPECT_EQ(Calculate({"x", "0.001", "0.001", "6", "12", "1"}), RunOutcome::Failed);
  EXPECT_EQ(window.runs.size(), 2u);
}

// Zero is an amount, and a pH outside 0 to 14 is only unusual: all are
// computed; a Ksp that is not a number is still met at the first row.
TEST_F(CalculateCommandTest, ZeroAmountsAndAnyPhAreComputed) {
  // Zero totals and -0 are amounts, not negatives, so they are computed rather than refused.
  EXPECT_EQ(Calculate({"0", "0", "-0", "6", "12", "1"}), RunOutcome::Completed);
  EXPECT_EQ(window.lines.size(), 7u);
  // pH 15 down to -1 by 1 is 17 rows, added to the 7 already listed.
  EXPECT_EQ(Calculate({"4.7E-9", "0.001", "0.001", "-1", "15", "1"}), RunOutcome::Completed);
  EXPECT_EQ(window.lines.size(), 7u + 17u);
  // With no rows the Ksp text is never converted, so "-abc" neither fails nor is refused.
  EXPECT_EQ(Calculate({"-abc", "0.001", "0.001", "12", "6", "1"}), RunOutcome::Completed);
  EXPECT_TRUE(window.problems.empty());
}

// pH 12 down to 6 by 0.01: 601 rows and the 11 header lines, 62 pages at 10
// lines a page.
const std::array<std::string, 6> kLargeRun = {"4.7E-9", "0.001", "0.001", "6", "12", "0.01"};

// linesPrinted counts header and rows together: 11 + 601 when the user chooses to print.
struct LargePrintCase {
  const char* name;
  PrintChoice answer;
  RunOutcome outcome;
  std::size_t linesAppended;
  std::size_t linesPrinted;
  Event documentClosing;  // DocumentEnded or DocumentAbandoned
};

class CalculateCommandLargePrint : public CalculateCommandTest,
                                   public testing::WithParamInterface<LargePrintCase> {};

// The question comes after the inputs are read and before anything is shown,
// appended or printed; a cancelled run leaves the window as it was.
TEST_P(CalculateCommandLargePrint, AsksBeforeAnythingIsShown) {
  const LargePrintCase& c = GetParam();
  window.printSelected = true;
  // At ten lines a page the large run's 612 lines make 62 pages, above the twenty-page limit.
  sink.linesPerPage = 10;
  Calculate(kExample);
  window.largePrintAnswer = c.answer;
  EXPECT_EQ(Calculate(kLargeRun), c.outcome);

  EXPECT_EQ(Count<LargePrintAsked>(), 1u);
  // Only setting A and the enabling of the displays come before the question; no total, line or
  // printed line does.
  EXPECT_THAT(EventsBefore(log, LargePrintAsked{62}),
              ElementsAre(kRunBegins, kDisplaysEnabled[0], kDisplaysEnabled[1]));
  EXPECT_EQ(window.lines.size(), kExampleLines.size() + c.linesAppended);
  EXPECT_EQ(Count<LinePrinted>(), c.linesPrinted);
  // Cancel abandons the document; both other answers end it, even the one that prints nothing.
  EXPECT_EQ(std::count(log.begin(), log.end(), c.documentClosing), 1);
  EXPECT_EQ(Count<DocumentEnded>() + Count<DocumentAbandoned>(), 1u);
  // Left from the totals of either run, which are equal, even when the run is cancelled.
  EXPECT_EQ(window.Text(BoxName::Text7), "12.00");
  EXPECT_FALSE(window.Enabled(BoxName::Text7));
  EXPECT_FALSE(window.Enabled(BoxName::Text8));
  EXPECT_TRUE(window.problems.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateCommandLargePrint,
    testing::Values(LargePrintCase{"Print", PrintChoice::Print, RunOutcome::Completed, 601,
                                   11 + 601, DocumentEnded{}},
                    LargePrintCase{"CalculateWithoutPrinting",
                                   PrintChoice::CalculateWithoutPrinting, RunOutcome::Completed,
                                   601, 0, DocumentEnded{}},
                    LargePrintCase{"Cancel", PrintChoice::Cancel, RunOutcome::Cancelled, 0, 0,
                                   DocumentAbandoned{}}),
    [](const testing::TestParamInfo<LargePrintCase>& info) { return info.param.name; });

TEST_F(CalculateCommandTest, AsksOnlyAboutMoreThanTwentyPagesOfPrinting) {
  struct Case {
    std::array<std::string, 6> inputs;
    bool printing;
    int linesPerPage;
    std::size_t questions;
  };
  // pH 189 down to 1 by 1 is 189 rows, with the header 200 lines: 20 pages.
  const std::array<std::string, 6> twentyPages = {"4.7E-9", "0.002", "0.001", "1", "189", "1"};
  const std::array<std::string, 6> twentyOnePages = {"4.7E-9", "0.002", "0.001", "0", "189", "1"};
  // pH 189 down to 0 is 190 rows plus 11 header lines, 201 lines, 21 pages at ten a page, so it
  // asks. Without printing, or with a page length of 0, it never asks. The large run's 612 lines
  // are 20 pages at 31 a page, which does not ask, and 21 pages at 30, which does.
  for (const Case& c : {Case{twentyPages, true, 10, 0}, Case{twentyOnePages, true, 10, 1},
                        Case{kLargeRun, false, 10, 0}, Case{kLargeRun, true, 0, 0},
                        Case{kLargeRun, true, 31, 0}, Case{kLargeRun, true, 30, 1}}) {
    window.printSelected = c.printing;
    sink.linesPerPage = c.linesPerPage;
    EXPECT_EQ(Calculate(c.inputs), RunOutcome::Completed);
    EXPECT_EQ(Count<LargePrintAsked>(), c.questions)
        << c.inputs[3] << ".." << c.inputs[4] << " at " << c.linesPerPage << " lines a page";
  }
}

TEST_F(CalculateCommandTest, APrinterThatRefusesTheJobKeepsTheLines) {
  window.printSelected = true;
  // Failing at the end of the document fails the run, but the listed lines stay and the document
  // is not ended again.
  sink.endDocumentFailure = "job refused";
  EXPECT_EQ(Calculate(kExample), RunOutcome::Failed);
  EXPECT_EQ(window.lines, kExampleLines);
  ASSERT_EQ(window.problems.size(), 1u);
  EXPECT_STREQ(std::get<PrintError>(window.problems[0]).what(), "job refused");
  EXPECT_EQ(sink.documentsEnded, 1);  // not ended a second time
  EXPECT_FALSE(window.Enabled(BoxName::Text7));
}

// A report the user stopped on its way to the printer is told as stopped,
// at the run's end and after a failed run alike, and keeps the lines.
TEST_F(CalculateCommandTest, AReportTheUserStopsIsCancelledNotFailed) {
  window.printSelected = true;
  // Cancelling at the end of the document gives Cancelled, not Failed.
  sink.endDocumentCancelled = true;
  EXPECT_EQ(Calculate(kExample), RunOutcome::Cancelled);
  EXPECT_EQ(window.lines, kExampleLines);
  ASSERT_EQ(window.problems.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<PrintCancelled>(window.problems[0]));
  EXPECT_EQ(sink.documentsEnded, 1);

  window.problems.clear();
  // After a run error, the cancelled end is reported second, with the run error first.
  EXPECT_EQ(Calculate({"4.7E-9", "0.002", "0.001", "-150", "-140", "10"}), RunOutcome::Failed);
  ASSERT_EQ(window.problems.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<RunError>(window.problems[0]));
  EXPECT_TRUE(std::holds_alternative<PrintCancelled>(window.problems[1]));
}

// Whatever the printer already took of a failed document must not come out.
TEST_F(CalculateCommandTest, APrinterThatFailsMidRunHasItsDocumentAbandoned) {
  window.printSelected = true;
  // The failure comes at the first printed line, which is in the header, so no row is computed or
  // listed and the document is abandoned, not ended.
  sink.printLineFailure = "printer gone";
  EXPECT_EQ(Calculate(kExample), RunOutcome::Failed);
  EXPECT_TRUE(window.lines.empty());
  EXPECT_EQ(sink.documentsEnded, 0);
  EXPECT_EQ(sink.documentsAbandoned, 1);
  ASSERT_EQ(window.problems.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<PrintError>(window.problems[0]));
}

TEST_F(CalculateCommandTest, ARunErrorAndAFailedEndAreBothReported) {
  window.printSelected = true;
  sink.endDocumentFailure = "job refused";
  // pH -140 is printed before the power of ten gives out at -150, so the
  // document is ended.
  EXPECT_EQ(Calculate({"4.7E-9", "0.002", "0.001", "-150", "-140", "10"}), RunOutcome::Failed);
  // Both problems are kept, the run error first and the failed end second.
  ASSERT_EQ(window.problems.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<RunError>(window.problems[0]));
  EXPECT_TRUE(std::holds_alternative<PrintError>(window.problems[1]));
}

}  // namespace
}  // namespace dorvex

namespace dorvex {
namespace {

struct OddInput {
  const char* name;
  std::size_t box;  // 0 = Ksp ... 5 = pH step
  std::string text;
  RunOutcome outcome;
  // Empty when the run ends without a problem.
  std::optional<RunErrorKind> kind;
};

class CalculateCommandOddInput : public CalculateCommandTest,
                                 public testing::WithParamInterface<OddInput> {};

TEST_P(CalculateCommandOddInput, EndsCleanlyWithTheEarlierLinesKept) {
  const OddInput& c = GetParam();
  Calculate(kExample);
  std::array<std::string, 6> inputs = kExample;
  // One box changed from the example, so that any failure is that box's.
  inputs[c.box] = c.text;
  EXPECT_EQ(Calculate(inputs), c.outcome);
  if (c.kind) {
    ASSERT_EQ(window.problems.size(), 1u);
    EXPECT_EQ(std::get<RunError>(window.problems[0]).Kind(), *c.kind);
  } else {
    EXPECT_TRUE(window.problems.empty());
  }
  EXPECT_TRUE(std::equal(kExampleLines.begin(), kExampleLines.end(), window.lines.begin()));
  EXPECT_FALSE(window.Enabled(BoxName::Text7));
}

// A megabyte of digits overflows a double, while a megabyte of letters is not a number. "1e308" is
// read, but it fails as an overflow in either total. Subnormal totals are computed to the end. A
// control character, an embedded NUL, an ideographic space, full-width digits and bytes that are
// not valid UTF-8 are each not a number.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculateCommandOddInput,
    testing::Values(
        OddInput{"MegabyteOfLetters", 1, std::string(1 << 20, 'x'), RunOutcome::Failed,
                 RunErrorKind::Conversion},
        OddInput{"MegabyteOfDigits", 2, std::string(1 << 20, '7'), RunOutcome::Failed,
                 RunErrorKind::Overflow},
        OddInput{"MegabyteKsp", 0, std::string(1 << 20, '9'), RunOutcome::Failed,
                 RunErrorKind::Overflow},
        OddInput{"ControlCharacter", 3, "6\x01", RunOutcome::Failed, RunErrorKind::Conversion},
        OddInput{"NulCharacter", 4, std::string("12\0", 3), RunOutcome::Failed,
                 RunErrorKind::Conversion},
        OddInput{"IdeographicSpace", 1, "\u30000.001", RunOutcome::Failed,
                 RunErrorKind::Conversion},
        OddInput{"FullWidthDigits", 5, "\uFF11", RunOutcome::Failed, RunErrorKind::Conversion},
        OddInput{"InvalidUtf8", 0, "\xff\xfe", RunOutcome::Failed, RunErrorKind::Conversion},
        OddInput{"LargestTotal", 1, "1e308", RunOutcome::Failed, RunErrorKind::Overflow},
        OddInput{"LargestCalciumTotal", 2, "1e308", RunOutcome::Failed, RunErrorKind::Overflow},
        OddInput{"SmallestSubnormalTotal", 1, "4.9e-324", RunOutcome::Completed, {}},
        OddInput{"SubnormalTotal", 2, "1e-320", RunOutcome::Completed, {}}),
    [](const testing::TestParamInfo<OddInput>& info) { return info.param.name; });

}  // namespace
}  // namespace dorvex
