#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/support/event_log.h"
#include "ui/commands/window_view.h"

namespace dorvex::testing_support {

// The window as a script plays it: the user has typed the inputs and ticked
// or not ticked printing, and what the commands do to the boxes, the list and
// the messages is kept to be looked at. With an event log it also logs each
// call as its event: BoxTextSet, BoxEnabledSet, RunBegun, ResultLineAppended,
// ResultsCleared, ProblemReported, LargePrintAsked. Like the real window
// after start-up, the input boxes are enabled and the display boxes are not.
class ScriptedWindow final : public WindowView {
 public:
  ScriptedWindow() = default;
  explicit ScriptedWindow(EventLog& log) : log_(&log) {}

  // Fills Text1 to Text6.
  void Type(const std::array<std::string, 6>& inputs);

  const std::string& Text(BoxName box) const { return texts_[BoxIndex(box)]; }
  bool Enabled(BoxName box) const { return enabled_[BoxIndex(box)]; }
  // How often the commands asked for the box's text.
  int Reads(BoxName box) const { return reads_[BoxIndex(box)]; }

  std::string BoxText(BoxName box) const override;
  void SetBoxText(BoxName box, const std::string& text) override;
  void SetBoxEnabled(BoxName box, bool enabled) override;
  bool PrintSelected() const override;
  void BeginResultRun(const RunConditions& conditions) override;
  void AppendResultLine(const std::string& line, const SweepRow& row) override;
  void ClearResults() override;
  void ReportProblem(const RunProblem& problem) override;
  PrintChoice ConfirmLargePrint(std::uint64_t pages) override;

  bool printSelected = false;
  // Where set, answers whether printing is ticked at the n-th question (from
  // 1), as a user who ticks or unticks the box during a run would.
  std::function<bool(int)> printSelectedAtAsk;
  // Off where only the number of lines matters, as in runs of a million.
  bool keepLines = true;
  std::vector<std::string> lines;   // the list's lines, when kept
  std::vector<SweepRow> rows;       // beside lines, one for each
  std::size_t listLength = 0;       // the number of lines in the list
  std::vector<RunConditions> runs;  // every run begun, in order
  std::vector<RunProblem> problems;
  // The answer to the question about a large print job.
  PrintChoice largePrintAnswer = PrintChoice::Print;

 private:
  template <class Kind>
  void Log(Kind event) {
    if (log_ != nullptr) log_->emplace_back(std::in_place_type<Kind>, std::move(event));
  }

  EventLog* log_ = nullptr;
  std::array<std::string, kBoxCount> texts_;
  std::array<bool, kBoxCount> enabled_ = {true, true, true, true, true, true, false, false};
  mutable std::array<int, kBoxCount> reads_{};
  mutable int printSelectedAsks_ = 0;
};

}  // namespace dorvex::testing_support
