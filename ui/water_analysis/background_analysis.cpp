/*
 * Runs AnalyseSample over each sample through ComputeSamplesInBackground, collecting the rows in
 * order, and returns nothing when that run reports it did not finish.
 */
#include "ui/water_analysis/background_analysis.h"

#include <utility>

#include "ui/background_work/samples_in_background.h"
#include "ui/commands/analysis_commands.h"

namespace dorvex {

std::optional<std::vector<AnalysisRow>> AnalyseInBackground(QWidget& parent,
                                                            std::vector<AnalysisSample> samples) {
  std::vector<AnalysisRow> rows;
  rows.reserve(samples.size());
  if (!ComputeSamplesInBackground(
          parent, QStringLiteral("水質を計算しています…"), samples.size(),
          [&](std::size_t i) { rows.push_back(AnalyseSample(std::move(samples[i]))); })) {
    return std::nullopt;
  }
  return rows;
}

}  // namespace dorvex
