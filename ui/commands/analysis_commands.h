#pragma once

#include <vector>

#include "report/analysis_columns.h"

namespace dorvex {

// Analyses each sample of an analysis file that was read, through water/'s
// AnalyseWater; a sample that was not read, or a water refused or not
// solved, keeps its row with its problem, the rows around it untouched.
std::vector<AnalysisRow> AnalyseSamples(std::vector<AnalysisSample> samples);

// One of them: a window that computes sample by sample, to show how far it
// got and to stop between two, takes the same path.
AnalysisRow AnalyseSample(AnalysisSample sample);

}  // namespace dorvex
