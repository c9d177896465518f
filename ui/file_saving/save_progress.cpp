/*
 * Tracks a save's progress as a fraction of the whole, split into steps that each take a share of
 * it. The writing thread and the dialog's polling share these values under one mutex.
 */
#include "ui/file_saving/save_progress.h"

#include <algorithm>

namespace dorvex {
namespace {

// The most a save is told to have done before its export returns: the file
// is in place only then.
constexpr double kMostBeforeTheEnd = 0.999;

}  // namespace

void SaveProgress::BeginStep(const QString& text, double share) { Begin(text, share, true); }

void SaveProgress::BeginUncountedStep(const QString& text, double share) {
  Begin(text, share, false);
}

void SaveProgress::BeginLastStep(const QString& text) { Begin(text, std::nullopt, true); }

void SaveProgress::Begin(const QString& text, std::optional<double> share, bool counted) {
  const std::lock_guard lock(mutex_);
  // Each step starts where the last one's share ended, and a last step takes what remains: after
  // shares 0.3 and 0.5, it gets 0.2.
  stepStart_ += stepShare_;
  stepShare_ = share.value_or(1 - stepStart_);
  done_ = stepStart_;
  text_ = text;
  counted_ = counted;
}

bool SaveProgress::Advance(std::uint64_t done, std::uint64_t total) {
  {
    const std::lock_guard lock(mutex_);
    // A zero total counts as finished, and a done value beyond the total is capped.
    const double fraction =
        total == 0 ? 1.0 : static_cast<double>(std::min(done, total)) / static_cast<double>(total);
    done_ = stepStart_ + stepShare_ * fraction;
  }
  return !StopRequested();
}

SaveProgress::Shown SaveProgress::Now() const {
  const std::lock_guard lock(mutex_);
  if (!counted_) return {text_, std::nullopt};
  // Capped at 0.999, so the bar never shows full before the export returns.
  return {text_, std::min(done_, kMostBeforeTheEnd)};
}

QString SaveStoppedReason() { return QStringLiteral("保存を取り消しました。"); }

}  // namespace dorvex
