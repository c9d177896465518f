#pragma once

#include "report/print_sink.h"
#include "ui/qt_printing/print_progress.h"
#include "ui/qt_printing/report_painter.h"
#include "ui/qt_printing/stored_print_lines.h"

namespace dorvex {

// The report on the system's default printer, without a dialog. The lines of
// a document are kept, packed, until EndDocument, which paints them and
// sends them as one job: a run that printed nothing sends no job and no
// blank page, a document that fails on the way sends nothing at all, and
// every printer failure surfaces there as a PrintError, and a document the
// user stopped in the progress as PrintCancelled, after which the sink is
// empty, its memory given back, and ready for the next run. Needs a
// QGuiApplication.
class QtPrintSink final : public PrintSink {
 public:
  void ApplySetting(PrintSetting which, float value) override;
  void PrintLine(const PrintLineItems& items) override;
  void EndDocument() override;
  void AbandonDocument() override;
  // On the default printer, with its paper and margins, for a report whose
  // header is yet to come: with the set-up the header will apply and at the
  // font size the report will be painted in. 0 when there is no printer to
  // ask, which the run's end will then report.
  int LinesPerPage() const override;

  // Who watches the pages being painted and may stop the job; nobody by
  // default. It must outlive the sink or be set back to nothing.
  void SetProgress(PrintProgress* progress) { progress_ = progress; }

 private:
  PageSetup pageSetup_;
  PrintProgress* progress_ = nullptr;
  StoredPrintLines lines_;
};

}  // namespace dorvex
