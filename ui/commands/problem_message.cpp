/*
 * Turns a RunProblem into the Japanese text of a message box. ProblemMessage visits the variant
 * and hands each alternative to its own Describe overload, then adds the note about kept lines
 * when the list has any. A calculation error is worded from what its RunError carries (the field
 * that failed, the inputs to check, the pH), and the most specific case is tried first.
 * InputToMend picks the box to focus from the same data. ConversionHints is shared by the
 * conversion message and by UnreadableNumberMessage.
 */
#include "ui/commands/problem_message.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "run/input_table.h"

namespace dorvex {
namespace {

// The user's lines are never lost to a failed run; saying so spares them
// copying the list out of fear before they try again.
constexpr std::string_view kLinesKept = "\n\n一覧に表示済みの行はそのまま残っています。";

std::string Quoted(std::string_view caption) { return "「" + std::string(caption) + "」"; }

// The caption comes from InputOf's table entry, so a field is named here by that entry, not by
// text repeated in this file.
std::string Quoted(InputField field) { return Quoted(InputOf(field).caption); }

// 1000000 as 1,000,000: a limit of that size is read at a glance only grouped.
std::string GroupedDigits(std::uint64_t value) {
  std::string digits = std::to_string(value);
  // Commas are inserted from the right, so earlier positions stay valid. For 1000000 (7 digits),
  // pos 4 gives 1000,000 and pos 1 gives 1,000,000. The loop stops before pos 0, so no leading
  // comma appears, and a value of three digits or fewer is left as is.
  for (auto pos = static_cast<std::ptrdiff_t>(digits.size()) - 3; pos > 0; pos -= 3) {
    digits.insert(static_cast<std::size_t>(pos), ",");
  }
  return digits;
}

// The shortest text that reads back as the same pH, with the user's separator.
std::string PhText(double ph, std::string_view decimalSeparator) {
  char buffer[32];
  // to_chars without a format writes the shortest text that reads back as the same double, so 7.25
  // stays 7.25 and does not become 7.2500000000000000.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, ph).ptr;
  std::string text(buffer, end);
  // Only a point is swapped for the separator; a form without one is kept as written.
  if (const auto point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimalSeparator);
  }
  return text;
}

// True when the error lists the field among its inputs to check. It only decides which sentence a
// message adds.
bool Names(const RunError& error, InputField field) {
  for (const InputField named : error.InputsToCheck()) {
    if (named == field) return true;
  }
  return false;
}

std::string DescribeConversion(const RunError& error) {
  const auto field = error.Field();
  // Without a field the message can name no box, and it gets no hints.
  if (!field) return "変換エラー: 入力された値を数値として読めません。";
  return "変換エラー: " + Quoted(*field) + "の値を数値として読めません。" + ConversionHints(error);
}

std::string DescribeInvalidArgument(const RunError& error) {
  std::string text = "無効な引数: 負の数の平方根を求めることになり、計算できません。";
  // The carbonate case returns at once, so the Ksp sentence is never added after it, even when Ksp
  // is listed too.
  if (Names(error, InputField::TotalCarbonate)) {
    return text + Quoted(InputField::TotalCarbonate) + "と" + Quoted(InputField::TotalCalcium) +
           "がほぼ等しいため、" + Quoted(InputField::Ksp) +
           "が負の値か小さすぎる値だと計算できません。これらの値を確かめてください。";
  }
  if (Names(error, InputField::Ksp)) {
    text += Quoted(InputField::Ksp) + "が負の値になっていないか確かめてください。";
  }
  return text;
}

// Both kinds come from the power of ten of a pH far outside any water, or,
// without a pH, from totals too large for the arithmetic.
std::string DescribeRangeFailure(const RunError& error, std::string_view kind,
                                 std::string_view decimalSeparator) {
  std::string text(kind);
  // A field takes precedence: a value too large for the arithmetic is named by its box first.
  if (const auto field = error.Field()) {
    return text + Quoted(*field) + "の値が数値の範囲を超えています。";
  }
  // The pH sentence needs both a pH and PhMin among the inputs; otherwise the totals are tried,
  // and last the kind alone chooses between the zero-division and overflow sentences.
  if (const auto ph = error.Ph(); ph && Names(error, InputField::PhMin)) {
    return text + "pH " + PhText(*ph, decimalSeparator) +
           " で 10 のべき乗が数値の範囲を外れ、計算できません。" + Quoted(InputField::PhMin) +
           "と" + Quoted(InputField::PhMax) + "の範囲を狭めてください。";
  }
  if (Names(error, InputField::TotalCarbonate)) {
    return text + "計算結果が数値の範囲を超えました。" + Quoted(InputField::TotalCarbonate) + "と" +
           Quoted(InputField::TotalCalcium) + "の値が大きすぎないか確かめてください。";
  }
  return text + (error.Kind() == RunErrorKind::DivisionByZero
                     ? "計算の途中で 0 で割ることになり、計算できません。"
                     : "計算結果が数値の範囲を超えました。");
}

std::string Describe(const RunError& error, std::string_view decimalSeparator) {
  switch (error.Kind()) {
    case RunErrorKind::Conversion: return DescribeConversion(error);
    case RunErrorKind::InvalidArgument: return DescribeInvalidArgument(error);
    case RunErrorKind::DivisionByZero:
      return DescribeRangeFailure(error, "0 による除算: ", decimalSeparator);
    case RunErrorKind::Overflow:
      return DescribeRangeFailure(error, "オーバーフロー: ", decimalSeparator);
  }
  // A kind the switch does not name falls through to a generic text built from the error's own
  // what().
  return "計算エラー: " + std::string(error.what());
}

// The separator is unused: a refusal carries no number to write.
std::string Describe(const RunRefusal& refusal, std::string_view) {
  const std::string step = Quoted(InputField::PhStep);
  switch (refusal.reason) {
    case RefusalReason::NegativeInput:
      return Quoted(refusal.field) +
             "が負の値です。濃度と溶解度積は 0 "
             "以上の値を入力してください。計算は行いませんでした。";
    case RefusalReason::ZeroStep:
      return step + "が 0 のため pH が変わらず、計算が終わりません。計算は行いませんでした。";
    case RefusalReason::TooManyRows:
      // The limit is written grouped, so kMaxRunRows reads 1,000,000.
      return "計算結果が " + GroupedDigits(kMaxRunRows) +
             " 行を超えるため、計算は行いませんでした。" + step +
             "を大きくするか、pH の範囲を狭めてください。";
  }
  return "計算は行いませんでした。";
}

std::string Describe(const PrintError& error, std::string_view) {
  // The printer takes a report whole or not at all, so a failed one left
  // nothing on paper; the user need not look for half a job.
  return "印刷エラー: " + std::string(error.what()) + "この計算の結果は何も印刷されていません。";
}

std::string Describe(const PrintCancelled&, std::string_view) {
  return "印刷を取り消しました。この計算の結果は何も印刷されていません。";
}

}  // namespace

std::string ConversionHints(const RunError& error) {
  std::string text;
  // Both hints may apply, and they are then joined in this order; with neither, the text is empty.
  if (error.FullWidthDigits()) {
    text += "全角の数字や小数点が含まれています。半角で入力してください。";
  }
  if (!error.ExpectedSeparator().empty()) {
    text += "お使いの数値の設定では、小数点に" + Quoted(error.ExpectedSeparator()) + "を使います。";
  }
  return text;
}

std::string UnreadableNumberMessage(std::string_view name, std::string_view typed,
                                    const RunError& error) {
  return std::string(name) + " を数値として読めません（「" + std::string(typed) + "」）。" +
         ConversionHints(error);
}

std::string ProblemMessage(const RunProblem& problem, bool listHasLines,
                           std::string_view decimalSeparator) {
  // The generic lambda lets overload resolution pick the Describe for whichever alternative the
  // variant holds, so each alternative needs an overload that takes the separator.
  std::string message =
      std::visit([&](const auto& cause) { return Describe(cause, decimalSeparator); }, problem);
  if (listHasLines) message += kLinesKept;
  return message;
}

std::optional<InputField> InputToMend(const RunProblem& problem) {
  if (const auto* error = std::get_if<RunError>(&problem)) {
    // A RunError's own field comes first, then the first input it lists to check.
    if (error->Field()) return error->Field();
    if (!error->InputsToCheck().empty()) return error->InputsToCheck().front();
    return std::nullopt;
  }
  // A refusal always names a field, PhStep unless set otherwise; PrintError and PrintCancelled
  // fall through to none.
  if (const auto* refusal = std::get_if<RunRefusal>(&problem)) return refusal->field;
  return std::nullopt;
}

}  // namespace dorvex
