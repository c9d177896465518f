#pragma once

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "core/sweep.h"
#include "run/read_inputs.h"

namespace dorvex {

// What a run was asked: the six inputs as typed and as the run read them, the
// decimal separator they were read with and when the run started. The lines
// of runs pile up in the list, and without these a line cannot say where it
// came from; a file that names the run's inputs takes the numbers read here,
// so that it never reads a text again.
struct RunConditions {
  InputTexts inputTexts;
  SweepInputs inputs;
  std::string decimalSeparator;
  std::chrono::system_clock::time_point startedAt;
};

// The conditions in one line, for a chart's title and legend:
// "Ksp 4.7E-9, 全炭酸 0.001 mol/L, 全Ca 0.001 mol/L, pH 12→6, 刻み 1".
std::string RunConditionsSummary(const RunConditions& conditions);

// Several runs shown together, each named by no more than what sets it
// apart: the conditions they share in one line, and for each run those of
// its conditions that are not shared ("Ksp 1e-8"), or its number among them
// ("計算 2") where it shares them all.
struct RunLabels {
  std::string shared;
  std::vector<std::string> own;
};
RunLabels LabelRuns(std::span<const RunConditions> runs);

}  // namespace dorvex
