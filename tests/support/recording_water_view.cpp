#include "tests/support/recording_water_view.h"

#include <charconv>
#include <string>

namespace dorvex::testing_support {
namespace {

std::string ShortestText(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

void RecordingWaterView::BeginWaterSweep(const water::WaterSweepInputs& inputs,
                                         std::uint64_t rowCount) {
  sweeps.push_back(inputs);
  log.push_back("begin " + std::to_string(rowCount));
}

void RecordingWaterView::AppendWaterRow(const water::HeldPhRow& row) {
  rows.push_back(row);
  log.push_back("row " + ShortestText(row.ph));
}

bool RecordingWaterView::StopRequested() const {
  return stopAfterRows && rows.size() >= *stopAfterRows;
}

void RecordingWaterView::ShowCcpp(const CcppReport& report) {
  ccpps.push_back(report);
  log.push_back("ccpp");
}

void RecordingWaterView::ReportProblem(const WaterProblem& problem) {
  problems.push_back(problem);
  log.push_back("problem");
}

}  // namespace dorvex::testing_support
