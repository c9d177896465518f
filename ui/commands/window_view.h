#pragma once

#include <cstdint>
#include <string>

#include "core/equilibrium.h"
#include "run/box_name.h"
#include "run/run_conditions.h"
#include "ui/commands/print_choice.h"
#include "ui/commands/run_problem.h"

namespace dorvex {

// What the commands need of the window; the real window, the terminal and the
// tests' scripted window implement it.
class WindowView {
 public:
  virtual ~WindowView() = default;
  virtual std::string BoxText(BoxName box) const = 0;
  virtual void SetBoxText(BoxName box, const std::string& text) = 0;
  virtual void SetBoxEnabled(BoxName box, bool enabled) = 0;
  virtual bool PrintSelected() const = 0;
  // A run that will append lines begins: the lines appended until the next
  // run begins are its lines.
  virtual void BeginResultRun(const RunConditions& conditions) = 0;
  // A line of the result list and the row it shows: what leaves the program
  // as data (a CSV file, a chart) is taken from the row, never read back from
  // the text.
  virtual void AppendResultLine(const std::string& line, const SweepRow& row) = 0;
  virtual void ClearResults() = 0;
  // Tells the user why a run stopped; returns when the user has seen it.
  virtual void ReportProblem(const RunProblem& problem) = 0;
  // Asks whether to print a report of this many pages, to calculate without
  // printing, or to do neither; returns the answer once the user has given it.
  virtual PrintChoice ConfirmLargePrint(std::uint64_t pages) = 0;
};

}  // namespace dorvex
