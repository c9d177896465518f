#include "ui/water_analysis/sample_file_problem.h"

#include <variant>

namespace dorvex {

// A sheet's rows and a CSV file's lines are numbered alike from 1, so one
// message serves both.
std::optional<QString> SampleFileProblemText(const SampleFileRead& read) {
  if (const auto* unreadable = std::get_if<UnreadableFile>(&read)) {
    return QStringLiteral("ファイルを開けません（%1）。")
        .arg(QString::fromStdString(unreadable->error.message()));
  }
  if (const auto* problem = std::get_if<AnalysisFileProblem>(&read)) {
    const QString why = QString::fromStdString(problem->problem);
    if (problem->line == 0)
      return QStringLiteral("水質分析のファイルとして読めません: %1").arg(why);
    return QStringLiteral("水質分析のファイルとして読めません（%1 行目）: %2")
        .arg(problem->line)
        .arg(why);
  }
  return std::nullopt;
}

}  // namespace dorvex
