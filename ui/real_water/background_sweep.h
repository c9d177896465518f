#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/commands/run_outcome.h"
#include "ui/commands/water_commands.h"
#include "ui/commands/water_view.h"

class QWidget;

namespace dorvex {

// What a sweep of real water left: its rows, highest pH first, before a
// problem or a stop too, the water they are of, and the problem, if any.
struct SweepResult {
  RunOutcome outcome = RunOutcome::Completed;
  water::WaterSweepInputs inputs;
  std::vector<water::HeldPhRow> rows;
  std::optional<WaterProblem> problem;
};

// Sweeps the water of texts (WaterSweepCommand) through RunInBackground:
// the windows go on painting, and past a moment a dialog over parent shows
// the rows done, with キャンセル, which stops the sweep after its row.
SweepResult SweepInBackground(QWidget& parent, const WaterInputTexts& texts,
                              const std::string& decimalSeparator);

}  // namespace dorvex
