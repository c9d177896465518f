#pragma once

#include <optional>
#include <vector>

#include "report/analysis_columns.h"

class QWidget;

namespace dorvex {

// Analyses samples one by one (AnalyseSample) on a thread of its own while
// the program's windows go on painting. Past a moment a dialog over parent
// shows how many are done, with キャンセル, which stops between two samples;
// until the dialog is up no input reaches the windows. Returns the rows in
// the samples' order, or nothing when the user cancelled or the program is
// quitting.
std::optional<std::vector<AnalysisRow>> AnalyseInBackground(QWidget& parent,
                                                            std::vector<AnalysisSample> samples);

}  // namespace dorvex
