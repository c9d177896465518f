/*
 * Drives WaterSweepCommand and CcppCommand from typed texts into a RecordingWaterView, then checks
 * the outcome, the order of the view's events and the problems it was handed. The view logs a
 * begun sweep with its row count, each appended row by its pH, a shown CCPP and each reported
 * problem, and keeps the inputs and reports it was given. So a test can recompute the same sweep
 * through SweepOf and compare it with SameRows. Table cases start from ExampleSweep or
 * ExampleCcpp, overwrite a few texts and reduce the problem to a word with KindOf.
 */
#include "ui/commands/water_commands.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report/water_columns.h"
#include "tests/support/recording_water_view.h"
#include "water/water_constants.h"

namespace dorvex {
namespace {

using testing_support::CcppShown;
using testing_support::EventLog;
using testing_support::ProblemReported;
using testing_support::RecordingWaterView;
using testing_support::WaterRowAppended;
using testing_support::WaterSweepBegun;

// The reference water of the tests: 1 mmol/kgw of each, pH 12 down to 6.
WaterInputTexts ExampleSweep() {
  // Six to twelve by one gives seven pHs, hence WaterSweepBegun{7} in the logs below; temperature
  // and background stay untyped, and the first test shows they read as 25 °C and no sodium
  // chloride.
  WaterInputTexts texts;
  texts[WaterInput::TotalCarbonate] = "0.001";
  texts[WaterInput::TotalCalcium] = "0.001";
  texts[WaterInput::PhMin] = "6";
  texts[WaterInput::PhMax] = "12";
  texts[WaterInput::PhStep] = "1";
  return texts;
}

// Only CCPP inputs are typed, no sweep ones, which the last CCPP case relies on to show that a
// zero step does not stop a CCPP.
WaterInputTexts ExampleCcpp() {
  WaterInputTexts texts;
  texts[WaterInput::Ph] = "8";
  texts[WaterInput::Calcium] = "2e-3";
  texts[WaterInput::Alkalinity] = "3e-3";
  texts[WaterInput::Temperature] = "60";
  return texts;
}

// Any WaterError fails the test, since the reference water is expected to compute at every pH of
// its range.
std::vector<water::HeldPhRow> SweepOf(const water::WaterSweepInputs& inputs) {
  std::vector<water::HeldPhRow> rows;
  water::RunWaterSweep(
      inputs, [&](const water::HeldPhRow& row) { rows.push_back(row); },
      [](const water::WaterError& error) { ADD_FAILURE() << error.what(); });
  return rows;
}

// Rows match when each column of kWaterSweepColumns gives the same value, compared with != and so
// exactly, not within a tolerance; a recomputed sweep must reproduce the command's rows to the
// bit.
bool SameRows(const std::vector<water::HeldPhRow>& a, const std::vector<water::HeldPhRow>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (const SweepColumn& column : kWaterSweepColumns) {
      if (column.value(a[i]) != column.value(b[i])) return false;
    }
  }
  return true;
}

// What a problem is, in a word a table of cases can hold.
std::string KindOf(const WaterProblem& problem) {
  if (const auto* unread = std::get_if<WaterInputError>(&problem)) {
    // The operand is what the input is called as an argument or option, such as TOTAL_CALCIUM or
    // --temperature, so cases can tell which text was read first.
    return "not a number: " + std::string(WaterInputOf(unread->input).operand);
  }
  if (const auto* refusal = std::get_if<RunRefusal>(&problem)) {
    // Any reason but a zero step is taken as too many rows, the only other refusal these tests
    // raise.
    return refusal->reason == RefusalReason::ZeroStep ? "zero step" : "too many rows";
  }
  if (std::holds_alternative<ReversedPhRange>(problem)) return "reversed range";
  // The pHs a sweep could not compute, by the cause of the first.
  const auto* uncomputed = std::get_if<UncomputedPhs>(&problem);
  // A sweep's uncomputed pHs are judged by the error of their first run; a problem of none of
  // these types makes std::get throw std::bad_variant_access, which fails the test.
  const water::WaterError& error =
      uncomputed ? uncomputed->runs.front().first : std::get<water::WaterError>(problem);
  using water::WaterReasonCode;
  switch (error.Reason().code) {
    case WaterReasonCode::TemperatureOutOfRange: return "temperature";
    case WaterReasonCode::AmountNotPositive: return "amount not above zero";
    case WaterReasonCode::IonicStrengthAboveLimit: return "ionic strength";
    case WaterReasonCode::CarbonDioxideAtPh: return "CO2 pressure";
    case WaterReasonCode::AlkalinityAboveOneAtmosphere: return "alkalinity beyond 1 atm";
    case WaterReasonCode::AlkalinityLeavesNoCarbonate: return "no carbonate left";
    case WaterReasonCode::NotConverged: return "convergence";
    // Reason codes outside this list all collapse to one word, so a case expecting one of the
    // named words fails if a different cause is reported.
    default: return "another reason";
  }
}

TEST(WaterSweepCommand, HandsOverEachRowAsItIsComputedHighestPhFirst) {
  RecordingWaterView view;
  EXPECT_EQ(WaterSweepCommand(view, ExampleSweep(), "."), RunOutcome::Completed);
  // The sweep walks from the highest pH down: begun first with its count of 7, then rows for 12
  // through 6, each handed over as soon as it is computed.
  EXPECT_EQ(view.log, (EventLog{WaterSweepBegun{7}, WaterRowAppended{12}, WaterRowAppended{11},
                                WaterRowAppended{10}, WaterRowAppended{9}, WaterRowAppended{8},
                                WaterRowAppended{7}, WaterRowAppended{6}}));
  ASSERT_EQ(view.sweeps.size(), 1u);
  const water::WaterSweepInputs& read = view.sweeps.front();
  EXPECT_EQ(read.water.totalCarbonate, 0.001);
  EXPECT_EQ(read.celsius, 25);
  EXPECT_EQ(read.water.sodiumChloride, 0);
  // The rows shown are the rows water::RunWaterSweep gives for the very inputs the command passed,
  // so the command alters none of them on the way.
  EXPECT_TRUE(SameRows(view.rows, SweepOf(read)));
}

// Stopped after its second row, the sweep computes no third: the rows reach
// the view one by one, not once the sweep is done.
TEST(WaterSweepCommand, StopsWhereTheViewAsksKeepingItsRows) {
  RecordingWaterView view;
  // The view asks to stop once two rows have arrived; the outcome is Cancelled and the log ends at
  // pH 11 with no problem reported.
  view.stopAfterRows = 2;
  EXPECT_EQ(WaterSweepCommand(view, ExampleSweep(), "."), RunOutcome::Cancelled);
  EXPECT_EQ(view.log, (EventLog{WaterSweepBegun{7}, WaterRowAppended{12}, WaterRowAppended{11}}));
}

TEST(WaterSweepCommand, ReadsTheUsersSeparatorAndTheBackgroundInItsMeasure) {
  WaterInputTexts texts = ExampleSweep();
  texts[WaterInput::TotalCarbonate] = "0,001";
  texts[WaterInput::TotalCalcium] = "0,001";
  texts[WaterInput::PhStep] = "0,5";
  texts[WaterInput::Temperature] = "37,5";
  texts[WaterInput::Background] = "1000";
  texts.backgroundMeasure = water::BackgroundMeasure::TotalDissolvedSolids;
  RecordingWaterView view;
  // All four numbers use "," as typed: a step of 0.5 over 6 to 12 gives 13 rows, and the 1000
  // typed as total dissolved solids becomes the sodium chloride SodiumChlorideOf gives for it.
  EXPECT_EQ(WaterSweepCommand(view, texts, ","), RunOutcome::Completed);
  ASSERT_EQ(view.sweeps.size(), 1u);
  EXPECT_EQ(view.sweeps.front().phStep, 0.5);
  EXPECT_EQ(view.sweeps.front().celsius, 37.5);
  EXPECT_EQ(view.sweeps.front().water.sodiumChloride,
            water::SodiumChlorideOf(water::BackgroundMeasure::TotalDissolvedSolids, 1000));
  EXPECT_EQ(view.rows.size(), 13u);
}

// A range the wrong way round for its step has no pH to walk: refused with
// the three as typed, before the sweep begins.
TEST(WaterSweepCommand, RefusesARangeTheWrongWayRoundNamingItAsTyped) {
  struct Case {
    const char* phMin;
    const char* phMax;
    const char* phStep;
    bool negativeStep;
  };
  // The first is plainly reversed; the second has its minimum above its maximum by 0.1 and must
  // keep "6.50" as typed, not as 6.5; the third runs upward with a negative step, which
  // negativeStep records.
  for (const Case& c : {Case{"12", "6", "1", false}, Case{"6.50", "6.4", "0.1", false},
                        Case{"6", "12", "-1", true}}) {
    SCOPED_TRACE(std::string(c.phMin) + " " + c.phMax + " " + c.phStep);
    WaterInputTexts texts = ExampleSweep();
    texts[WaterInput::PhMin] = c.phMin;
    texts[WaterInput::PhMax] = c.phMax;
    texts[WaterInput::PhStep] = c.phStep;
    RecordingWaterView view;
    EXPECT_EQ(WaterSweepCommand(view, texts, "."), RunOutcome::Refused);
    EXPECT_EQ(view.log, (EventLog{ProblemReported{}}));
    ASSERT_EQ(view.problems.size(), 1u);
    const auto* reversed = std::get_if<ReversedPhRange>(&view.problems.front());
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(reversed->phMin, c.phMin);
    EXPECT_EQ(reversed->phMax, c.phMax);
    EXPECT_EQ(reversed->phStep, c.phStep);
    EXPECT_EQ(reversed->negativeStep, c.negativeStep);
  }
}

// The edges of the model inside a range: every pH inside it is computed,
// and the pHs outside are reported once the sweep is over, consecutive ones
// of one cause together.
TEST(WaterSweepCommand, ComputesEveryPhItCanAndReportsTheOthersInRuns) {
  struct Case {
    const char* name;
    std::vector<std::pair<WaterInput, const char*>> typed;
    std::size_t rows;
    // First pH, last pH and count of each run of pHs without a row.
    std::vector<std::tuple<double, double, std::uint64_t>> runs;
  };
  // From 0 to 14 by 1, 15 pHs give 13 rows, and pH 14 and pH 0 each form a run of one, listed
  // highest first as the sweep meets them. From 15.3 down to 13.2 by 0.1 is 22 pHs: the 15 from
  // 15.3 to 13.9 form one run, leaving 7 rows. Hot and salty, 6 to 12 by 0.5 is 13 pHs, of which
  // only pH 12 fails.
  const std::vector<Case> cases = {
      {"both ends of pH 0 to 14",
       {{WaterInput::PhMin, "0"}, {WaterInput::PhMax, "14"}},
       13,
       {{14, 14, 1}, {0, 0, 1}}},
      {"the alkaline end, hot and salty",
       {{WaterInput::Temperature, "95"},
        {WaterInput::Background, "0.5"},
        {WaterInput::PhStep, "0.5"}},
       12,
       {{12, 12, 1}}},
      {"several steps at the top",
       {{WaterInput::PhMax, "15.3"}, {WaterInput::PhMin, "13.2"}, {WaterInput::PhStep, "0.1"}},
       7,
       {{15.3, 13.9, 15}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaterInputTexts texts = ExampleSweep();
    for (const auto& [input, text] : c.typed) texts[input] = text;
    RecordingWaterView view;
    // Even with rows computed, a sweep that missed any pH is Refused, and its single problem is
    // the last event the view sees.
    EXPECT_EQ(WaterSweepCommand(view, texts, "."), RunOutcome::Refused);
    EXPECT_EQ(view.rows.size(), c.rows);
    ASSERT_EQ(view.problems.size(), 1u);
    EXPECT_EQ(view.log.back(), (testing_support::Event{ProblemReported{}}));
    const auto* uncomputed = std::get_if<UncomputedPhs>(&view.problems.front());
    ASSERT_NE(uncomputed, nullptr);
    ASSERT_EQ(uncomputed->runs.size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
      const UncomputedPhRun& run = uncomputed->runs[i];
      const auto [first, last, count] = c.runs[i];
      // Every run in these cases fails on ionic strength; a run's first pH comes from its error,
      // its last pH and count from the run itself.
      EXPECT_EQ(run.first.Reason().code, water::WaterReasonCode::IonicStrengthAboveLimit);
      EXPECT_NEAR(run.first.Ph().value_or(-1), first, 1e-9);
      EXPECT_NEAR(run.lastPh, last, 1e-9);
      EXPECT_EQ(run.count, count);
    }
  }
}

// The hints the default model gives a text that is not a number: the
// separator the user's settings expect, and full-width digits.
TEST(WaterCommands, ATextThatIsNotANumberCarriesTheDefaultModelsHints) {
  struct Case {
    const char* text;
    const char* separator;
    std::string expectedSeparator;
    bool fullWidth;
  };
  // The hint names the separator the user's settings expect, not the one found in the text:
  // "0.001" read under "," expects ","; a text whose separator already matches, or that has none,
  // gets no separator hint.
  const std::vector<Case> cases = {
      {"0.001", ",", ",", false},
      {"0,001", ".", ".", false},
      {"\xEF\xBC\x90.001", ".", "", true},  // a full-width 0
      {"abc", ",", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WaterInputTexts sweep = ExampleSweep();
    sweep[WaterInput::TotalCarbonate] = c.text;
    WaterInputTexts ccpp = ExampleCcpp();
    ccpp[WaterInput::Calcium] = c.text;
    RecordingWaterView view;
    // The sweep reads the text as its total carbonate and the CCPP as its calcium; both must be
    // Failed, not Refused, each adds one problem, hence two, and both must carry the same hints.
    EXPECT_EQ(WaterSweepCommand(view, sweep, c.separator), RunOutcome::Failed);
    EXPECT_EQ(CcppCommand(view, ccpp, c.separator), RunOutcome::Failed);
    ASSERT_EQ(view.problems.size(), 2u);
    for (const WaterProblem& problem : view.problems) {
      const auto* unread = std::get_if<WaterInputError>(&problem);
      ASSERT_NE(unread, nullptr);
      EXPECT_EQ(unread->error.ExpectedSeparator(), c.expectedSeparator);
      EXPECT_EQ(unread->error.FullWidthDigits(), c.fullWidth);
    }
  }
}

TEST(WaterSweepCommand, GuardsStopTheSweepAndSayWhy) {
  struct Case {
    const char* name;
    std::vector<std::pair<WaterInput, const char*>> typed;
    RunOutcome outcome;
    std::string problem;
    EventLog log;  // before the problem
  };
  // The expected logs show where each guard stops. A zero step, too many rows (6 to 12 by 0.000001
  // is 6,000,001 pHs) and texts that are not numbers stop before the sweep is begun; temperature
  // and a zero total stop once it is begun but before any row. From 13 to 11 by -0.5 the sweep
  // begins with 5 pHs and walks up from 11, so rows for 11, 11.5 and 12 reach the view before
  // ionic strength stops it.
  const std::vector<Case> cases = {
      {"zero step", {{WaterInput::PhStep, "0"}}, RunOutcome::Refused, "zero step", {}},
      {"too many rows",
       {{WaterInput::PhStep, "0.000001"}},
       RunOutcome::Refused,
       "too many rows",
       {}},
      // A zero step is refused first, whatever else is wrong.
      {"zero step in hot water",
       {{WaterInput::PhStep, "0"}, {WaterInput::Temperature, "120"}},
       RunOutcome::Refused,
       "zero step",
       {}},
      {"temperature out of range",
       {{WaterInput::Temperature, "100.5"}},
       RunOutcome::Refused,
       "temperature",
       {WaterSweepBegun{7}}},
      {"a total not above zero",
       {{WaterInput::TotalCalcium, "0"}},
       RunOutcome::Refused,
       "amount not above zero",
       {WaterSweepBegun{7}}},
      {"ionic strength too high at once",
       {{WaterInput::Temperature, "100"}, {WaterInput::PhMin, "13"}, {WaterInput::PhMax, "13"}},
       RunOutcome::Refused,
       "ionic strength",
       {WaterSweepBegun{1}}},
      // The rows before the one refused stay with the view.
      {"ionic strength too high mid-sweep",
       {{WaterInput::Temperature, "100"},
        {WaterInput::PhMin, "13"},
        {WaterInput::PhMax, "11"},
        {WaterInput::PhStep, "-0.5"}},
       RunOutcome::Refused,
       "ionic strength",
       {WaterSweepBegun{5}, WaterRowAppended{11}, WaterRowAppended{11.5}, WaterRowAppended{12}}},
      {"calcium not a number",
       {{WaterInput::TotalCalcium, "abc"}},
       RunOutcome::Failed,
       "not a number: TOTAL_CALCIUM",
       {}},
      {"an empty step",
       {{WaterInput::PhStep, ""}},
       RunOutcome::Failed,
       "not a number: PH_STEP",
       {}},
      {"temperature not a number",
       {{WaterInput::Temperature, "warm"}},
       RunOutcome::Failed,
       "not a number: --temperature",
       {}},
      // The first text read that is not a number is named: the arguments in
      // their order, then the background, then the temperature.
      {"several not numbers",
       {{WaterInput::PhStep, "x"}, {WaterInput::TotalCalcium, "y"}, {WaterInput::Temperature, "z"}},
       RunOutcome::Failed,
       "not a number: TOTAL_CALCIUM",
       {}},
      {"background before temperature",
       {{WaterInput::Background, "salty"}, {WaterInput::Temperature, "warm"}},
       RunOutcome::Failed,
       "not a number: --nacl",
       {}},
      {"a number beyond the double range",
       {{WaterInput::PhMax, "1e999"}},
       RunOutcome::Failed,
       "not a number: PH_MAX",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaterInputTexts texts = ExampleSweep();
    for (const auto& [input, text] : c.typed) texts[input] = text;
    RecordingWaterView view;
    EXPECT_EQ(WaterSweepCommand(view, texts, "."), c.outcome);
    EventLog log = c.log;
    // Every case ends with exactly one reported problem, whatever the view saw before it.
    log.push_back(ProblemReported{});
    EXPECT_EQ(view.log, log);
    ASSERT_EQ(view.problems.size(), 1u);
    EXPECT_EQ(KindOf(view.problems.front()), c.problem);
  }
}

TEST(CcppCommand, ShowsTheCcppWithTheScalingIndicesOfTheWaterAsGiven) {
  RecordingWaterView view;
  EXPECT_EQ(CcppCommand(view, ExampleCcpp(), "."), RunOutcome::Completed);
  EXPECT_EQ(view.log, (EventLog{CcppShown{}}));
  ASSERT_EQ(view.ccpps.size(), 1u);
  const CcppReport& report = view.ccpps.front();
  const water::CcppWater water{.ph = 8, .calcium = 2e-3, .alkalinity = 3e-3};
  // Expected values come from water::ComputeCcpp with the constants at 60 °C and are compared
  // exactly, so the report must match that computation to the bit for the inputs as typed.
  const water::CcppResult expected = water::ComputeCcpp(water::ConstantsAt(60), water);
  EXPECT_EQ(report.celsius, 60);
  EXPECT_EQ(report.water.ph, 8);
  EXPECT_EQ(report.result.ccpp, expected.ccpp);
  EXPECT_EQ(report.result.phAtEquilibrium, expected.phAtEquilibrium);
  ASSERT_TRUE(report.result.scaling.has_value());
  EXPECT_EQ(report.result.scaling->langelier, expected.scaling->langelier);
  EXPECT_EQ(report.result.scaling->ryznar, expected.scaling->ryznar);
}

TEST(CcppCommand, RefusesOrFailsThroughTheView) {
  struct Case {
    const char* name;
    std::vector<std::pair<WaterInput, const char*>> typed;
    RunOutcome outcome;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"temperature out of range",
       {{WaterInput::Temperature, "-1"}},
       RunOutcome::Refused,
       "temperature"},
      {"no alkalinity",
       {{WaterInput::Alkalinity, "0"}},
       RunOutcome::Refused,
       "amount not above zero"},
      // Waters that cannot exist at 1 atm are refused, never a number nor a
      // solve that did not converge.
      {"pH 3: some 300 atm of CO2", {{WaterInput::Ph, "3"}}, RunOutcome::Refused, "CO2 pressure"},
      {"pH 2", {{WaterInput::Ph, "2"}}, RunOutcome::Refused, "alkalinity beyond 1 atm"},
      {"pH 0", {{WaterInput::Ph, "0"}}, RunOutcome::Refused, "alkalinity beyond 1 atm"},
      {"the hydroxide alone exceeds the alkalinity",
       {{WaterInput::Ph, "12.5"}},
       RunOutcome::Refused,
       "no carbonate left"},
      {"ionic strength too high", {{WaterInput::Ph, "30"}}, RunOutcome::Refused, "ionic strength"},
      {"alkalinity not a number",
       {{WaterInput::Alkalinity, "x"}},
       RunOutcome::Failed,
       "not a number: ALKALINITY"},
      // Unlike the sweep, the CCPP reads its temperature before its background.
      {"temperature before background",
       {{WaterInput::Background, "salty"}, {WaterInput::Temperature, "warm"}},
       RunOutcome::Failed,
       "not a number: --temperature"},
      // The sweep's inputs are not the CCPP's.
      {"a sweep input", {{WaterInput::PhStep, "0"}}, RunOutcome::Completed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaterInputTexts texts = ExampleCcpp();
    for (const auto& [input, text] : c.typed) texts[input] = text;
    RecordingWaterView view;
    EXPECT_EQ(CcppCommand(view, texts, "."), c.outcome);
    // A case with no problem expected is one that completes; only the absence of problems is
    // checked, not the log.
    if (c.problem.empty()) {
      EXPECT_TRUE(view.problems.empty());
      continue;
    }
    // A refused or failed CCPP reports its problem and nothing else, no CCPP shown.
    EXPECT_EQ(view.log, (EventLog{ProblemReported{}}));
    ASSERT_EQ(view.problems.size(), 1u);
    EXPECT_EQ(KindOf(view.problems.front()), c.problem);
  }
}

}  // namespace
}  // namespace dorvex
