#pragma once

#include <QString>

#include <variant>
#include <vector>

#include "report/analysis_columns.h"

namespace dorvex {

// Reads the samples of a file the user opens, by the reader of its kind
// (an analysis file in CSV); why it cannot be read, in Japanese, otherwise.
std::variant<std::vector<AnalysisSample>, QString> ReadSampleFile(const QString& path);

}  // namespace dorvex
