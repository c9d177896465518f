#pragma once

#include <QPrinter>
#include <QTemporaryFile>

namespace dorvex {

// A print job painted into a spool file of its own and handed to the
// printer's queue only when the document in it is whole. Qt would hand its
// own spool file to the queue whenever the painter ends, even after a
// failure part way through the document; with the file in hand, a failed
// document is simply never sent. The file has no name from the start, so
// that nothing is left behind, even by a program that is killed.
class SpooledJob {
 public:
  // Points printer at a new spool file; throws PrintError when none can be
  // made (no temporary directory, a full disk).
  explicit SpooledJob(QPrinter& printer);

  // Sends the painted document to the printer's queue. Throws PrintError,
  // sending nothing, when the document in the file is not whole, when the
  // queue has been stopped or told to refuse jobs meanwhile, and when it
  // turns the job away.
  void Submit();

 private:
  QPrinter& printer_;
  QTemporaryFile file_;
  QString handlePath_;  // the open file, as a path others can open
};

}  // namespace dorvex
