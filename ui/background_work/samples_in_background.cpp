/*
 * Computes samples one by one through RunInBackground: run checks a stop flag before each sample
 * and stores how many are done, progress reports that count out of count under the label, and
 * requestStop sets the flag, so a cancel takes effect between two samples. The atomics live on
 * this frame, which outlives the work because RunInBackground waits for its thread.
 */
#include "ui/background_work/samples_in_background.h"

#include <atomic>

#include "ui/background_work/background_work.h"

namespace dorvex {

bool ComputeSamplesInBackground(QWidget& parent, const QString& label, std::size_t count,
                                const std::function<void(std::size_t)>& computeOne) {
  std::atomic<int> done{0};
  std::atomic<bool> stop{false};
  return RunInBackground(parent,
                         {.run =
                              [&] {
                                for (std::size_t i = 0; i < count && !stop.load(); ++i) {
                                  computeOne(i);
                                  done.store(static_cast<int>(i + 1), std::memory_order_relaxed);
                                }
                              },
                          .progress =
                              [&] {
                                return ShownProgress{label, done.load(std::memory_order_relaxed),
                                                     static_cast<int>(count)};
                              },
                          .requestStop = [&] { stop.store(true); },
                          .stopping = QStringLiteral("計算を取り消しています…")});
}

}  // namespace dorvex
