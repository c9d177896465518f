/*
 * Runs a real-water sweep through RunInBackground while the window's thread shows its progress.
 * BackgroundSweepView stores the rows, the inputs and any problem in the caller's SweepResult, and
 * mirrors the counts into atomics. Progress reads those atomics, and RequestStop sets the flag
 * that StopRequested reports back to the sweep.
 */
#include "ui/real_water/background_sweep.h"

#include <atomic>

#include "ui/background_work/background_work.h"

namespace dorvex {
namespace {

// The sweep's side of the thread: the rows gathered on it, how many there
// are read from the window's thread, and the window's wish to stop.
class BackgroundSweepView final : public WaterSweepView {
 public:
  explicit BackgroundSweepView(SweepResult& result) : result_(result) {}

  void BeginWaterSweep(const water::WaterSweepInputs& inputs, std::uint64_t rowCount) override {
    result_.inputs = inputs;
    result_.rows.reserve(static_cast<std::size_t>(rowCount));
    // The count is stored as an int, to match ShownProgress.
    total_.store(static_cast<int>(rowCount), std::memory_order_relaxed);
  }
  void AppendWaterRow(const water::HeldPhRow& row) override {
    result_.rows.push_back(row);
    // The relaxed order is enough here: done_ is only a count to display, and no row is read
    // through it.
    done_.store(static_cast<int>(result_.rows.size()), std::memory_order_relaxed);
  }
  bool StopRequested() const override { return stop_.load(std::memory_order_relaxed); }
  // A later problem replaces an earlier one, so only the last is kept.
  void ReportProblem(const WaterProblem& problem) override { result_.problem = problem; }

  ShownProgress Progress() const {
    return {QStringLiteral("実際の水を計算しています…"), done_.load(std::memory_order_relaxed),
            total_.load(std::memory_order_relaxed)};
  }
  void RequestStop() { stop_.store(true, std::memory_order_relaxed); }

 private:
  SweepResult& result_;
  std::atomic<int> done_{0};
  std::atomic<int> total_{0};
  std::atomic<bool> stop_{false};
};

}  // namespace

SweepResult SweepInBackground(QWidget& parent, const WaterInputTexts& texts,
                              const std::string& decimalSeparator) {
  SweepResult result;
  BackgroundSweepView view(result);
  // The lambdas refer to result and view, which live on this frame. result is returned only once
  // RunInBackground has returned.
  RunInBackground(
      parent, {.run = [&] { result.outcome = WaterSweepCommand(view, texts, decimalSeparator); },
               .progress = [&view] { return view.Progress(); },
               .requestStop = [&view] { view.RequestStop(); },
               .stopping = QStringLiteral("計算を中止しています…")});
  return result;
}

}  // namespace dorvex
