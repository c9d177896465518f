#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

namespace dorvex {

// How far a save written on a thread of its own has got, and the user's wish
// to stop it: the export tells it from its thread, the window reads it and
// asks from its own. A save is a row of steps, each told by a text and
// worth a share of the whole; a step counts its units, or, where it cannot
// (a library that compresses a file and tells nothing until it is done), is
// shown only as busy. The whole is done only when the export returns, so
// what is told stays below it until then.
class SaveProgress {
 public:
  // The export's side, on the writing thread. A step begins where the last
  // one ended; share is the part of the whole it stands for.
  void BeginStep(const QString& text, double share);
  // A step that cannot tell how far it got: shown busy until the next.
  void BeginUncountedStep(const QString& text, double share);
  // The last step, which takes what the steps before it left of the whole.
  void BeginLastStep(const QString& text);
  // done of total units of the current step; false once the user asked to
  // stop, when the export should give up and return why it did not save.
  bool Advance(std::uint64_t done, std::uint64_t total);
  bool StopRequested() const { return stopRequested_.load(std::memory_order_relaxed); }

  // The window's side.
  void RequestStop() { stopRequested_.store(true, std::memory_order_relaxed); }
  struct Shown {
    QString text;
    std::optional<double> done;  // the part of the whole, below 1; none while busy
  };
  Shown Now() const;

 private:
  void Begin(const QString& text, std::optional<double> share, bool counted);

  mutable std::mutex mutex_;
  QString text_;
  double stepStart_ = 0;  // the part of the whole done before this step
  double stepShare_ = 0;
  double done_ = 0;
  bool counted_ = true;
  std::atomic<bool> stopRequested_{false};
};

// Why an export that the user stopped did not save; never shown by a window,
// which knows that the user stopped it.
QString SaveStoppedReason();

}  // namespace dorvex
