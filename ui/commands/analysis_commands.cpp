#include "ui/commands/analysis_commands.h"

#include <utility>

#include "report/analysis_file.h"
#include "ui/commands/sample_rows.h"

namespace dorvex {

std::vector<AnalysisRow> AnalyseSamples(std::vector<AnalysisSample> samples) {
  std::vector<AnalysisRow> rows;
  rows.reserve(samples.size());
  for (AnalysisSample& sample : samples) {
    rows.push_back(ComputedRow<water::AnalysisResult>(
        std::move(sample),
        [](const AnalysisSample& read) { return water::AnalyseWater(WaterAnalysisOf(read)); }));
  }
  return rows;
}

}  // namespace dorvex
