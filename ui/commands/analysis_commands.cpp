/*
 * Each sample becomes a row through ComputedRow, with the analysis running on the sample as it was
 * read. AnalyseSamples only repeats AnalyseSample, in order.
 */
#include "ui/commands/analysis_commands.h"

#include <utility>

#include "sample_files/analysis_file.h"
#include "ui/commands/sample_rows.h"

namespace dorvex {

AnalysisRow AnalyseSample(AnalysisSample sample) {
  return ComputedRow<water::AnalysisResult>(std::move(sample), [](const AnalysisSample& read) {
    return water::AnalyseWater(WaterAnalysisOf(read));
  });
}

std::vector<AnalysisRow> AnalyseSamples(std::vector<AnalysisSample> samples) {
  std::vector<AnalysisRow> rows;
  // There is one row per sample, in the samples' order.
  rows.reserve(samples.size());
  for (AnalysisSample& sample : samples) rows.push_back(AnalyseSample(std::move(sample)));
  return rows;
}

}  // namespace dorvex
