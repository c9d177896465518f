// A report the user stops while it is painted, on whichever print service
// this build has (CUPS, or Qt's own): it is told as cancelled, never as a
// failure of the printer. Painted into a PDF printer, which needs no printer
// of the machine's.
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "report/print_sink.h"
#include "ui/qt_printing/print_service.h"
#include "ui/qt_printing/report_painter.h"
#include "ui/qt_printing/stored_print_lines.h"

namespace dorvex {

class StoppedReportTest : public QObject {
  Q_OBJECT

 private slots:
  void stoppedReportIsCancelledNotFailed_data();
  void stoppedReportIsCancelledNotFailed();
};

void StoppedReportTest::stoppedReportIsCancelledNotFailed_data() {
  QTest::addColumn<int>("stopAtPage");
  QTest::newRow("before the first page") << 0;
  QTest::newRow("after the second page") << 2;
}

void StoppedReportTest::stoppedReportIsCancelledNotFailed() {
  QFETCH(int, stopAtPage);
  StoredPrintLines lines;
  for (int line = 0; line < 400; ++line) {
    lines.Append({PrintTab{1}, "row " + std::to_string(line)});
  }
  QTemporaryDir folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
  int pagesSeen = -1;
  int pageCount = 0;
  const PageProgress stopping = [&](int done, int count) {
    pagesSeen = done;
    pageCount = count;
    return done < stopAtPage;
  };
  QVERIFY_THROWS_EXCEPTION(PrintCancelled, PrintAsOneJob(printer, [&] {
                             PaintReport(printer, lines, PageSetup{}, stopping);
                           }));
  QVERIFY2(pageCount > stopAtPage, "the report must have pages after the stop");
  QCOMPARE(pagesSeen, stopAtPage);
}

}  // namespace dorvex

QTEST_MAIN(dorvex::StoppedReportTest)
#include "stopped_report_test.moc"
