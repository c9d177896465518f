#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace dorvex {

// What the progress dialog shows of the work at one moment.
struct ShownProgress {
  QString text;
  int done = 0;
  // The units of the whole; 0 while the work cannot tell, when the dialog
  // shows it busy.
  int total = 0;
};

// Work to do off the window's thread. run is called on a thread of its own
// and must not touch a widget; progress and requestStop are called on the
// window's thread while it runs, progress every few hundredths of a second.
// Once asked to stop, run should return soon.
struct BackgroundWork {
  std::function<void()> run;
  std::function<ShownProgress()> progress;
  std::function<void()> requestStop;
  // What the dialog says while the work, asked to stop, has not yet stopped.
  QString stopping;
};

// Runs work on a thread of its own while the program's windows go on
// painting, in the floating-point settings of the window's thread. Work
// longer than a moment shows, over parent, a dialog of its progress with
// キャンセル (Escape and the title bar's close button alike), which asks it
// to stop; the dialog stays until the work has ended. No input reaches the
// windows until then, so the work reads the data as it was when it began.
// Returns false when the work was asked to stop, by the user or by the
// program quitting, which ends every event loop.
bool RunInBackground(QWidget& parent, const BackgroundWork& work);

}  // namespace dorvex
