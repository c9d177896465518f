/*
 * Tests a list model that stores appended lines, each with a SweepRow beside it, and shows them to
 * views only once AnnounceAppended is called. Lines added by Append wait as pending: rowCount and
 * the rowsInserted signal ignore them until the next announcement. BeginRun opens a run that takes
 * the lines appended after it, and Clear drops lines and runs alike.
 */
#include "ui/result_list/result_list_model.h"

#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <string>
#include <vector>

namespace dorvex {

class ResultListModelTest : public QObject {
  Q_OBJECT

 private slots:
  void linesComeBackExactlyAcrossChunks();
  void viewsLearnOfLinesOnlyWhenAnnounced();
  void clearDropsAnnouncedAndPendingLines();
  void eachLineKnowsItsRun();

 private:
  static QString Shown(const ResultListModel& model, int row) {
    return model.index(row, 0).data(Qt::DisplayRole).toString();
  }
};

// Several megabytes of lines of many lengths, empty ones and one longer than
// a whole chunk among them, so that lines end at, just before and just after
// the places where the text is cut; each line's row comes back beside it.
void ResultListModelTest::linesComeBackExactlyAcrossChunks() {
  std::vector<std::string> lines;
  // Even lines start with three multibyte characters and every thousandth line is empty, so byte
  // and character lengths differ; i = 3 gives "3...", i = 2 gives "溶解度2..".
  for (int i = 0; i < 60'000; ++i) {
    std::string line = (i % 2 == 0 ? "溶解度" : "") + std::to_string(i);
    line.append(static_cast<std::size_t>(i % 97), '.');
    if (i % 1000 == 0) line.clear();
    lines.push_back(line);
    if (i == 30'000) lines.push_back(std::string(3'000'000, 'x'));
  }
  ResultListModel model;
  const auto rowOf = [](std::size_t i) {
    const double n = static_cast<double>(i);
    // memcmp below compares bytes, so -0.0 must come back as -0.0, not 0.0, and the tiny n *
    // 1e-300 must not be rounded.
    return SweepRow{n, n / 7, -n, n * 1e-300, n + 0.5, n * 3, -0.0};
  };
  for (std::size_t i = 0; i < lines.size(); ++i) model.Append(lines[i], rowOf(i));
  // One announcement for every line, so all 60 001 rows become visible at once.
  model.AnnounceAppended();

  QCOMPARE(model.rowCount(), static_cast<int>(lines.size()));
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const SweepRow expected = rowOf(row);
    // Stops at the first differing row and names it, rather than reporting each of 60 001 rows.
    if (Shown(model, static_cast<int>(row)) != QString::fromStdString(lines[row]) ||
        std::memcmp(&model.Row(row), &expected, sizeof expected) != 0) {
      QFAIL(qPrintable(QString("row %1 differs").arg(row)));
    }
  }
  // Only the display role is answered; the edit role gives an invalid QVariant.
  QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid());
}

void ResultListModelTest::viewsLearnOfLinesOnlyWhenAnnounced() {
  ResultListModel model;
  // Each rowsInserted record holds parent, first and last, hence indices 1 and 2 below.
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  model.Append("first", {});
  model.Append("second", {});
  QCOMPARE(model.rowCount(), 0);
  QCOMPARE(inserted.size(), 0);

  model.AnnounceAppended();
  // A second announcement with nothing pending emits no signal.
  model.AnnounceAppended();  // nothing new: no announcement
  model.Append("third", {});
  model.AnnounceAppended();
  QCOMPARE(inserted.size(), 2);
  // The first announcement covers rows 0–1, the second row 2 alone.
  QCOMPARE(inserted[0][1].toInt(), 0);
  QCOMPARE(inserted[0][2].toInt(), 1);
  QCOMPARE(inserted[1][1].toInt(), 2);
  QCOMPARE(inserted[1][2].toInt(), 2);
  QCOMPARE(Shown(model, 2), QString("third"));
}

void ResultListModelTest::clearDropsAnnouncedAndPendingLines() {
  ResultListModel model;
  model.Append("shown", {});
  model.AnnounceAppended();
  model.BeginRun({});
  model.Append("pending", {});
  // Clear drops the announced line, the pending line and the open run.
  model.Clear();
  QCOMPARE(model.rowCount(), 0);
  QCOMPARE(model.AppendedCount(), 0u);
  QCOMPARE(model.RunCount(), 0u);

  // After Clear, rows count again from 0.
  model.Append("after", {});
  model.AnnounceAppended();
  QCOMPARE(model.rowCount(), 1);
  QCOMPARE(Shown(model, 0), QString("after"));
}

// Runs keep their conditions beside the lines, which stay as they were; a run
// without lines (one that failed at its first row) is still a run.
void ResultListModelTest::eachLineKnowsItsRun() {
  ResultListModel model;
  RunConditions first{{"4.7E-9", "0.001", "0.001", "6", "12", "1"}, {}, ".", {}};
  RunConditions empty{{"abc", "0.001", "0.001", "6", "12", "1"}, {}, ".", {}};
  RunConditions second{{"1e-8", "0,002", "0,001", "7", "8", "0,5"}, {}, ",", {}};
  model.BeginRun(first);
  model.Append("a", {});
  model.Append("b", {});
  model.BeginRun(empty);
  model.BeginRun(second);
  model.Append("c", {});
  model.AnnounceAppended();
  QCOMPARE(model.RunCount(), 3u);
  QCOMPARE(model.Conditions(0).inputTexts, first.inputTexts);
  QCOMPARE(model.Conditions(2).decimalSeparator, std::string(","));
  // Runs are half-open ranges: run 0 is [0, 2), empty run 1 has begin equal to end, run 2 is [2,
  // 3).
  QCOMPARE(model.RunBegin(0), 0u);
  QCOMPARE(model.RunEnd(0), 2u);
  QCOMPARE(model.RunBegin(1), model.RunEnd(1));
  QCOMPARE(model.RunBegin(2), 2u);
  QCOMPARE(model.RunEnd(2), 3u);
  // RunOf skips the empty run 1, so row 2 belongs to run 2.
  QCOMPARE(model.RunOf(0), 0u);
  QCOMPARE(model.RunOf(1), 0u);
  QCOMPARE(model.RunOf(2), 2u);
  QCOMPARE(Shown(model, 2), QString("c"));
}

}  // namespace dorvex

// No widgets are made, so a core application is enough.
QTEST_GUILESS_MAIN(dorvex::ResultListModelTest)
#include "result_list_model_test.moc"
