/*
 * Keeps what the water commands hand the view, each kind in its own vector, and logs a matching
 * event for every call.
 */
#include "tests/support/recording_water_view.h"

namespace dorvex::testing_support {

void RecordingWaterView::BeginWaterSweep(const water::WaterSweepInputs& inputs,
                                         std::uint64_t rowCount) {
  sweeps.push_back(inputs);
  log.push_back(WaterSweepBegun{rowCount});
}

void RecordingWaterView::AppendWaterRow(const water::HeldPhRow& row) {
  rows.push_back(row);
  log.push_back(WaterRowAppended{row.ph});
}

bool RecordingWaterView::StopRequested() const {
  // Unset never stops; set to 3, it stops once the third row is in, and 0 stops before any.
  return stopAfterRows && rows.size() >= *stopAfterRows;
}

void RecordingWaterView::ShowCcpp(const CcppReport& report) {
  ccpps.push_back(report);
  log.push_back(CcppShown{});
}

void RecordingWaterView::ReportProblem(const WaterProblem& problem) {
  problems.push_back(problem);
  log.push_back(ProblemReported{});
}

}  // namespace dorvex::testing_support
