/*
 * Plays the window for a test: box reads and print questions are counted, each change is logged
 * and then applied, and result lines are kept unless keepLines is off.
 */
#include "tests/support/scripted_window.h"

#include <string>

namespace dorvex::testing_support {

void ScriptedWindow::Type(const std::array<std::string, 6>& inputs) {
  // Unlike SetBoxText, this logs nothing.
  for (std::size_t index = 0; index < inputs.size(); ++index) texts_[index] = inputs[index];
}

std::string ScriptedWindow::BoxText(BoxName box) const {
  ++reads_[BoxIndex(box)];
  return Text(box);
}

void ScriptedWindow::SetBoxText(BoxName box, const std::string& text) {
  Log(BoxTextSet{box, text});
  texts_[BoxIndex(box)] = text;
}

void ScriptedWindow::SetBoxEnabled(BoxName box, bool enabled) {
  Log(BoxEnabledSet{box, enabled});
  enabled_[BoxIndex(box)] = enabled;
}

bool ScriptedWindow::PrintSelected() const {
  ++printSelectedAsks_;
  // The count is 1 at the first question, and printSelectedAtAsk, when set, overrides
  // printSelected.
  return printSelectedAtAsk ? printSelectedAtAsk(printSelectedAsks_) : printSelected;
}

void ScriptedWindow::BeginResultRun(const RunConditions& conditions) {
  Log(RunBegun{});
  runs.push_back(conditions);
}

void ScriptedWindow::AppendResultLine(const std::string& line, const SweepRow& row) {
  Log(ResultLineAppended{line});
  if (keepLines) {
    lines.push_back(line);
    rows.push_back(row);
  }
  ++listLength;
}

void ScriptedWindow::ClearResults() {
  Log(ResultsCleared{});
  lines.clear();
  rows.clear();
  // Resets listLength as well, so it counts lines since the last clear even when keepLines is off.
  listLength = 0;
}

void ScriptedWindow::ReportProblem(const RunProblem& problem) {
  Log(ProblemReported{});
  problems.push_back(problem);
}

PrintChoice ScriptedWindow::ConfirmLargePrint(std::uint64_t pages) {
  Log(LargePrintAsked{pages});
  return largePrintAnswer;
}

}  // namespace dorvex::testing_support
