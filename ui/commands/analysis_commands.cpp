#include "ui/commands/analysis_commands.h"

#include <string>
#include <utility>

#include "report/analysis_file.h"
#include "water/water_error.h"

namespace dorvex {

AnalysisRow AnalyseSample(AnalysisSample sample) {
  AnalysisRow row;
  row.sample = std::move(sample);
  if (!row.sample.problem.empty()) {
    row.refused = row.sample.refused;
    row.problem = (row.refused ? "refused: " : "") + row.sample.problem;
    return row;
  }
  try {
    row.result = water::AnalyseWater(WaterAnalysisOf(row.sample));
  } catch (const water::WaterError& error) {
    row.refused = error.IsRefusal();
    row.problem = (row.refused ? "refused: " : "calculation failed: ") + std::string(error.what());
  }
  return row;
}

std::vector<AnalysisRow> AnalyseSamples(std::vector<AnalysisSample> samples) {
  std::vector<AnalysisRow> rows;
  rows.reserve(samples.size());
  for (AnalysisSample& sample : samples) rows.push_back(AnalyseSample(std::move(sample)));
  return rows;
}

}  // namespace dorvex
