/*
 * Turns each kind of WaterProblem into a message for the user, in Japanese. The variant's
 * alternatives are tried in turn, and a plain WaterError is the one left at the end.
 */
#include "ui/real_water/sweep_problem_text.h"

#include <QLocale>
#include <QStringList>

#include "run/run_refusal.h"
#include "ui/commands/problem_message.h"
#include "ui/real_water/real_water_numbers.h"
#include "ui/water_wording/water_wording.h"
#include "water/water_error.h"

namespace dorvex {
namespace {

QString WaterErrorText(const water::WaterError& error) {
  return QString::fromStdString(WaterReasonText(error.Reason(), UserDecimalSeparator()));
}

}  // namespace

QString SweepProblemText(const WaterProblem& problem, const WaterInputTexts& texts) {
  if (const auto* input = std::get_if<WaterInputError>(&problem)) {
    // Quotes the box's text exactly as typed, taken from texts by the failing input.
    return QString::fromStdString(UnreadableNumberMessage(WaterInputOf(input->input).caption,
                                                          texts[input->input], input->error));
  }
  if (const auto* refusal = std::get_if<RunRefusal>(&problem)) {
    // A refusal that is not a zero step is taken to be the row limit.
    if (refusal->reason == RefusalReason::ZeroStep) return QStringLiteral("pH 刻みが 0 です。");
    return QStringLiteral(
               "結果が %1 行を超えます。pH 刻みを大きくするか範囲を"
               "狭めてください。")
        .arg(QLocale::system().toString(static_cast<qulonglong>(kMaxRunRows)));
  }
  if (const auto* reversed = std::get_if<ReversedPhRange>(&problem)) {
    const QString phMin = QString::fromStdString(reversed->phMin);
    const QString phMax = QString::fromStdString(reversed->phMax);
    // A negative step counts down from pH 最大, so the range is empty when pH 最小 is below pH 最大.
    if (reversed->negativeStep) {
      return QStringLiteral(
                 "pH 刻み（%3）が負のため pH 最大から上がっていきますが、pH 最小（%1）が "
                 "pH 最大（%2）より小さく、計算する pH がありません。")
          .arg(phMin, phMax, QString::fromStdString(reversed->phStep));
    }
    return QStringLiteral(
               "pH 最小（%1）が pH 最大（%2）より大きくなっています。pH は最大から最小へ"
               "下がっていくので、小さいほうを pH 最小に入力してください。")
        .arg(phMin, phMax);
  }
  if (const auto* uncomputed = std::get_if<UncomputedPhs>(&problem)) {
    QStringList lines{QStringLiteral("次の pH は計算できませんでした。")};
    for (const UncomputedPhRun& run : uncomputed->runs) {
      const QString reason = WaterErrorText(run.first);
      // A single pH shows only its reason. A run of five from 7.00 to 7.40 reads "pH 7.00〜7.40 の 5
      // 点: " followed by the reason of its first pH.
      lines.append(run.count == 1
                       ? reason
                       : QStringLiteral("pH %1〜%2 の %3 点: %4")
                             .arg(LocalNumber(run.first.Ph().value_or(0), 'f', 2),
                                  LocalNumber(run.lastPh, 'f', 2),
                                  QLocale::system().toString(static_cast<qulonglong>(run.count)),
                                  reason));
    }
    return lines.join(QLatin1Char('\n'));
  }
  // Reached only when no alternative above matched; std::get throws if the problem holds anything
  // else.
  return WaterErrorText(std::get<water::WaterError>(problem));
}

}  // namespace dorvex
