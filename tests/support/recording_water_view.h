#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "tests/support/event_log.h"
#include "ui/commands/water_view.h"

namespace dorvex::testing_support {

// The real-water window as a script plays it: everything the commands hand
// over is kept to be looked at, and the log holds the order it came in as
// typed events.
class RecordingWaterView final : public WaterSweepView, public CcppView {
 public:
  void BeginWaterSweep(const water::WaterSweepInputs& inputs, std::uint64_t rowCount) override;
  void AppendWaterRow(const water::HeldPhRow& row) override;
  bool StopRequested() const override;
  void ShowCcpp(const CcppReport& report) override;
  void ReportProblem(const WaterProblem& problem) override;

  // Where set, the user stops the sweep once this many rows are in.
  std::optional<std::size_t> stopAfterRows;

  EventLog log;
  std::vector<water::WaterSweepInputs> sweeps;  // every sweep begun, in order
  std::vector<water::HeldPhRow> rows;
  std::vector<CcppReport> ccpps;
  std::vector<WaterProblem> problems;
};

}  // namespace dorvex::testing_support
