/*
 * Checks the text ProblemMessage builds for each kind of run problem, and the box InputToMend
 * sends the cursor to. Errors of each RunErrorKind, refusals, printer errors and cancelled prints
 * must name their own kind and only the input boxes they concern. The sentence saying the shown
 * lines are kept must be appended exactly when the second argument is true. The helpers below copy
 * a RunError and call one setter, so the table in NamesWhatToMend can build each case in one
 * expression.
 */
#include "ui/commands/problem_message.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/parse_number.h"
#include "run/input_table.h"
#include "tests/support/raised.h"

namespace dorvex {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The sentence ProblemMessage appends when told that lines are shown;
// SaysTheLinesAreKeptOnlyWhenThereAreLines needs it to end such a message exactly.
constexpr std::string_view kLinesKept = "一覧に表示済みの行はそのまま残っています。";

// All six input fields; both loops below pair each with every other, so a field left out here is
// neither tested as the failing one nor checked as absent.
constexpr std::array kAllFields = {InputField::Ksp,          InputField::TotalCarbonate,
                                   InputField::TotalCalcium, InputField::PhMin,
                                   InputField::PhMax,        InputField::PhStep};

// The user finds the box by the caption beside it, so a conversion message
// names that caption, and no other one.
TEST(ProblemMessage, ConversionNamesOnlyTheBoxThatFailed) {
  for (const InputField field : kAllFields) {
    const std::string message =
        ProblemMessage(RunError(RunErrorKind::Conversion, "the text is not a number", field), true);
    EXPECT_THAT(message, HasSubstr("変換エラー"));
    for (const InputField other : kAllFields) {
      // Captions come from InputOf, so the check follows the caption text itself instead of
      // repeating it: six failing fields times six captions, with only the matching one allowed.
      const bool named = message.find(InputOf(other).caption) != std::string::npos;
      EXPECT_EQ(named, other == field) << message;
    }
  }
}

// A tool window's box names itself and the text as typed, then what the
// text slipped on.
TEST(ProblemMessage, AnUnreadableBoxIsNamedWithItsTextAndHints) {
  // The error is raised by ParseInput itself, reading "0.5" with "," passed, so the hints tested
  // are the ones the parser records rather than hand-built ones.
  const RunError error = Raised([] { ParseInput("0.5", ",", std::nullopt); },
                                RunError(RunErrorKind::Conversion, "none"));
  const std::string hints = ConversionHints(error);
  EXPECT_THAT(hints, HasSubstr("「,」"));
  // The expected message is the caption, the text as typed in brackets, then the hints appended
  // with nothing between them.
  EXPECT_EQ(UnreadableNumberMessage("流量", "0.5", error),
            "流量 を数値として読めません（「0.5」）。" + hints);
}

TEST(ProblemMessage, NamesTheKindOfTheFailure) {
  struct Case {
    RunErrorKind kind;
    std::string_view name;
  };
  const std::vector<Case> cases = {{RunErrorKind::Conversion, "変換エラー"},
                                   {RunErrorKind::InvalidArgument, "無効な引数"},
                                   {RunErrorKind::DivisionByZero, "0 による除算"},
                                   {RunErrorKind::Overflow, "オーバーフロー"}};
  // Each kind must name itself and none of the other three, so two kinds sharing a phrase would
  // fail here.
  for (const Case& tested : cases) {
    const std::string message = ProblemMessage(RunError(tested.kind, "english detail"), true);
    for (const Case& other : cases) {
      const bool named = message.find(other.name) != std::string::npos;
      EXPECT_EQ(named, other.kind == tested.kind) << message;
    }
  }
  // With an empty detail, an invalid argument still carries an explanation of its own, which
  // mentions the square root of a negative number.
  EXPECT_THAT(ProblemMessage(RunError(RunErrorKind::InvalidArgument, ""), true),
              HasSubstr("負の数の平方根"));
}

TEST(ProblemMessage, RefusalsSayWhyTheRunDidNotStart) {
  const std::string zeroStep = ProblemMessage(RunRefusal{RefusalReason::ZeroStep}, true);
  EXPECT_THAT(zeroStep, HasSubstr("「刻みpH」が 0"));
  const std::string tooMany = ProblemMessage(RunRefusal{RefusalReason::TooManyRows}, true);
  EXPECT_THAT(tooMany, HasSubstr("1,000,000 行を超える"));
  EXPECT_THAT(tooMany, HasSubstr("「刻みpH」を大きく"));
}

TEST(ProblemMessage, PrintErrorShowsThePrintersOwnMessage) {
  const std::string message = ProblemMessage(PrintError("プリンターが見つかりません。"), false);
  EXPECT_THAT(message, HasSubstr("印刷エラー: プリンターが見つかりません。"));
  EXPECT_THAT(message, HasSubstr("何も印刷されていません"));
}

// A report the user stopped is no printer error.
TEST(ProblemMessage, StoppedReportIsToldAsCancelled) {
  const std::string message = ProblemMessage(PrintCancelled{}, false);
  EXPECT_EQ(message, "印刷を取り消しました。この計算の結果は何も印刷されていません。");
  // A cancelled print concerns no box, so there is nowhere to move the cursor.
  EXPECT_EQ(InputToMend(PrintCancelled{}), std::nullopt);
}

TEST(ProblemMessage, SaysTheLinesAreKeptOnlyWhenThereAreLines) {
  const std::vector<RunProblem> problems = {
      RunError(RunErrorKind::Conversion, "", InputField::PhMax),
      RunError(RunErrorKind::Overflow, ""), RunRefusal{RefusalReason::TooManyRows},
      PrintError("プリンターが見つかりません。"), PrintCancelled{}};
  for (const RunProblem& problem : problems) {
    const std::string withLines = ProblemMessage(problem, true);
    EXPECT_TRUE(withLines.ends_with(kLinesKept)) << withLines;
    const std::string withoutLines = ProblemMessage(problem, false);
    EXPECT_THAT(withoutLines, Not(HasSubstr(kLinesKept)));
    // Together with ends_with, this makes the kept-lines sentence a pure suffix: the message with
    // lines is the one without, plus that sentence.
    EXPECT_TRUE(withLines.starts_with(withoutLines)) << withoutLines;
  }
}

// Fields are added in the order given, and that order decides InputToMend: in the cases below, the
// first field added is always the box the cursor goes to.
RunError WithInputsToCheck(RunError error, std::initializer_list<InputField> fields) {
  for (const InputField field : fields) error.AddInputToCheck(field);
  return error;
}

// Like the other two helpers, it takes the error by value, sets one thing and returns the copy, so
// a const case can be built inline.
RunError WithFullWidthDigits(RunError error) {
  error.SetFullWidthDigits();
  return error;
}

// The pH set here is printed in the message with the separator passed to ProblemMessage, as the
// "pH too high" case checks.
RunError AtPh(RunError error, double ph) {
  error.SetPh(ph);
  return error;
}

// Each message names what to mend, and the box the cursor goes to is the
// first of them.
TEST(ProblemMessage, NamesWhatToMend) {
  // separator is the third argument given to ProblemMessage; every text in named must appear, none
  // in notNamed may, and toMend is what InputToMend must return.
  struct Case {
    const char* name;
    RunProblem problem;
    std::string_view separator;
    std::vector<std::string_view> named;
    std::vector<std::string_view> notNamed;
    std::optional<InputField> toMend;
  };
  // Its fourth argument is the separator the failed text expected; asked with "." below, the
  // message must still hint that "," is the decimal point.
  const RunError dotUnderComma(RunErrorKind::Conversion, "", InputField::TotalCalcium, ",");
  // Worked cases: at pH 323.5 with separator "," the message must read "323,5" and never "323.5";
  // PhMax is added first there and PhMin first for the low pH, and the cursor follows that order.
  // The printer case names no box, so no opening bracket may appear at all.
  const std::vector<Case> cases = {
      {"negative Ksp",
       WithInputsToCheck(RunError(RunErrorKind::InvalidArgument, ""), {InputField::Ksp}),
       ".",
       {"「溶解度積Ksp(mol/L)2」"},
       {"「全炭酸濃度(mol/L)」", "「全Ca濃度(mol/L)」"},
       InputField::Ksp},
      {"negative Ksp with nearly equal totals",
       WithInputsToCheck(RunError(RunErrorKind::InvalidArgument, ""),
                         {InputField::Ksp, InputField::TotalCarbonate, InputField::TotalCalcium}),
       ".",
       {"「溶解度積Ksp(mol/L)2」", "「全炭酸濃度(mol/L)」", "「全Ca濃度(mol/L)」", "ほぼ等しい"},
       {},
       InputField::Ksp},
      {"pH too high",
       WithInputsToCheck(AtPh(RunError(RunErrorKind::DivisionByZero, ""), 323.5),
                         {InputField::PhMax, InputField::PhMin}),
       ",",
       {"0 による除算", "pH 323,5 で", "「pH(計算最小値)」", "「pH(計算最大値)」"},
       {"323.5"},
       InputField::PhMax},
      {"pH too low",
       WithInputsToCheck(AtPh(RunError(RunErrorKind::Overflow, ""), -400),
                         {InputField::PhMin, InputField::PhMax}),
       ".",
       {"オーバーフロー", "pH -400 で", "「pH(計算最小値)」", "「pH(計算最大値)」"},
       {},
       InputField::PhMin},
      {"totals too large",
       WithInputsToCheck(RunError(RunErrorKind::Overflow, ""),
                         {InputField::TotalCalcium, InputField::TotalCarbonate}),
       ".",
       {"オーバーフロー", "「全炭酸濃度(mol/L)」", "「全Ca濃度(mol/L)」"},
       {"pH"},
       InputField::TotalCalcium},
      {"a number too large to read",
       RunError(RunErrorKind::Overflow, "", InputField::PhMax),
       ".",
       {"オーバーフロー", "「pH(計算最大値)」"},
       {"「pH(計算最小値)」"},
       InputField::PhMax},
      {"dot under a decimal comma",
       dotUnderComma,
       ".",
       {"「全Ca濃度(mol/L)」", "小数点に「,」を使います"},
       {},
       InputField::TotalCalcium},
      {"no hint without another separator",
       RunError(RunErrorKind::Conversion, "", InputField::Ksp),
       ".",
       {"「溶解度積Ksp(mol/L)2」"},
       {"小数点"},
       InputField::Ksp},
      {"zero step",
       RunRefusal{RefusalReason::ZeroStep},
       ".",
       {"「刻みpH」"},
       {},
       InputField::PhStep},
      {"negative total carbonate",
       RunRefusal{RefusalReason::NegativeInput, InputField::TotalCarbonate},
       ".",
       {"「全炭酸濃度(mol/L)」が負の値", "計算は行いませんでした"},
       {"「全Ca濃度"},
       InputField::TotalCarbonate},
      {"negative Ksp",
       RunRefusal{RefusalReason::NegativeInput, InputField::Ksp},
       ".",
       {"「溶解度積Ksp(mol/L)2」が負の値"},
       {},
       InputField::Ksp},
      {"full-width digits",
       WithFullWidthDigits(RunError(RunErrorKind::Conversion, "", InputField::PhMin)),
       ".",
       {"「pH(計算最小値)」", "半角で入力してください"},
       {},
       InputField::PhMin},
      {"no full-width hint otherwise",
       RunError(RunErrorKind::Conversion, "", InputField::PhMin),
       ".",
       {"「pH(計算最小値)」"},
       {"半角"},
       InputField::PhMin},
      {"printer", PrintError("x"), ".", {"印刷エラー"}, {"「"}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string message = ProblemMessage(c.problem, false, c.separator);
    for (const std::string_view text : c.named) EXPECT_THAT(message, HasSubstr(text)) << c.name;
    for (const std::string_view text : c.notNamed) {
      EXPECT_THAT(message, Not(HasSubstr(text))) << c.name;
    }
    // InputToMend is checked for every case, refusals and the printer error included, not only for
    // errors that carry fields.
    EXPECT_EQ(InputToMend(c.problem), c.toMend) << c.name;
  }
}

}  // namespace
}  // namespace dorvex
