#include "ui/file_saving/background_save.h"

#include <cmath>

#include "ui/background_work/background_work.h"

namespace dorvex {
namespace {

// The steps of the bar: a save tells the part of the whole it has done.
constexpr int kBarSteps = 1000;

}  // namespace

std::optional<QString> SaveInBackground(QWidget& parent, const QString& path,
                                        const BackgroundFileExport& write) {
  SaveProgress progress;
  std::optional<QString> failure;
  const bool saved = RunInBackground(
      parent, {.run = [&] { failure = write(progress, path); },
               .progress =
                   [&progress] {
                     const SaveProgress::Shown shown = progress.Now();
                     if (!shown.done) return ShownProgress{shown.text, 0, 0};
                     return ShownProgress{shown.text,
                                          static_cast<int>(std::floor(*shown.done * kBarSteps)),
                                          kBarSteps};
                   },
               .requestStop = [&progress] { progress.RequestStop(); },
               .stopping = QStringLiteral("保存を取り消しています…")});
  // A save that was stopped, by the user or by the program quitting, threw
  // its file away.
  if (!saved) return std::nullopt;
  return failure;
}

}  // namespace dorvex
