#include "ui/qt_printing/qt_print_sink.h"

#include <memory>
#include <string>
#include <utility>

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "report/printed_report.h"
#include "report/result_columns.h"
#include "report/table_lines.h"
#include "ui/qt_printing/print_service.h"
#include "ui/qt_printing/printer_readiness.h"

namespace dorvex {
namespace {

void Apply(PageSetup& setup, PrintSetting which, float value) {
  switch (which) {
    case PrintSetting::A: setup.fontPoints = value; break;
    case PrintSetting::B: setup.leftMarginTenthsMm = value; break;
    case PrintSetting::C: setup.topMarginTenthsMm = value; break;
  }
}

// A report as it will be painted, as far as its pages go: the set-up its
// header applies, the header's lines and a row of the usual widths. The
// widest of these lines decides the font size, and with it the rows a page
// takes.
class ReportSample final : public PrintSink {
 public:
  explicit ReportSample(const PageSetup& setup) : setup_(setup) {
    PrintHeader(*this, {});
    RowTexts row;
    for (std::size_t i = 0; i < kListColumnCount; ++i) row[i].assign(kListColumns[i].width, '0');
    PrintResultRow(*this, row);
  }

  void ApplySetting(PrintSetting which, float value) override { Apply(setup_, which, value); }
  void PrintLine(const PrintLineItems& items) override { lines_.Append(items); }
  void EndDocument() override {}
  void AbandonDocument() override {}

  const PageSetup& Setup() const { return setup_; }
  const StoredPrintLines& Lines() const { return lines_; }

 private:
  PageSetup setup_;
  StoredPrintLines lines_;
};

// Qt starts a printer on the paper of the locale wherever the printer has that
// size too; the report goes on the paper the printer is set up with, and its
// pages are counted on it.
void UsePrintersOwnPaper(QPrinter& printer, const QPrinterInfo& info) {
  const QPageSize paper = info.defaultPageSize();
  if (paper.isValid()) printer.setPageSize(paper);
}

}  // namespace

void QtPrintSink::ApplySetting(PrintSetting which, float value) { Apply(pageSetup_, which, value); }

void QtPrintSink::PrintLine(const PrintLineItems& items) { lines_.Append(items); }

void QtPrintSink::EndDocument() {
  // Taken before anything can fail, so that the lines of a failed document
  // never turn up in the next run's job; they are freed on the way out.
  const StoredPrintLines lines = std::exchange(lines_, {});
  if (lines.Empty()) return;
  const QPrinterInfo info = ReadyDefaultPrinter();
  QPrinter printer(info, QPrinter::HighResolution);
  UsePrintersOwnPaper(printer, info);
  printer.setDocName(QStringLiteral("Dorvex"));
  // Closed however the job ends.
  const std::unique_ptr<PrintProgress, void (*)(PrintProgress*)> watched(
      progress_, [](PrintProgress* progress) { progress->Finished(); });
  const PageProgress pages = [this](int done, int count) {
    return progress_ == nullptr || progress_->PagesPainted(done, count);
  };
  PrintAsOneJob(printer, [&] { PaintReport(printer, lines, pageSetup_, pages); });
}

void QtPrintSink::AbandonDocument() { lines_ = {}; }

int QtPrintSink::LinesPerPage() const {
  try {
    const QPrinterInfo info = ReadyDefaultPrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    UsePrintersOwnPaper(printer, info);
    const ReportSample sample(pageSetup_);
    return ReportLinesPerPage(printer, sample.Lines(), sample.Setup());
  } catch (const PrintError&) {
    return 0;
  }
}

}  // namespace dorvex
