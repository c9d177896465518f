// The line under a table of samples: which rows it names, in which order,
// and how it counts the rest.
#include "ui/row_problems/row_problems_label.h"

#include <QTest>

#include <vector>

// Registered so the vector can serve as a QTest data column.
Q_DECLARE_METATYPE(std::vector<dorvex::RowProblem>)

namespace dorvex {

class RowProblemsTest : public QObject {
  Q_OBJECT

 private slots:
  void namesTheFirstRowsProblemsFirstAndCountsTheRest_data();
  void namesTheFirstRowsProblemsFirstAndCountsTheRest();
  void saysAWordOfTheWholeTableAndHidesWhenEmpty();
};

namespace {

// %1 is filled with the count of rows not named.
const QString kMoreRows = QStringLiteral("ほか %1 行にも問題があります。");

}  // namespace

void RowProblemsTest::namesTheFirstRowsProblemsFirstAndCountsTheRest_data() {
  QTest::addColumn<std::vector<RowProblem>>("rows");
  QTest::addColumn<QString>("shown");
  // No rows give empty text, and the label is hidden.
  QTest::newRow("none") << std::vector<RowProblem>{} << QString();
  // The third field marks a warning; rows are zero-based but shown from 1, so row 2 is "3 行目".
  // Problems come before warnings whatever their rows.
  QTest::newRow("a warning after a problem's row comes after it")
      << std::vector<RowProblem>{{0, QStringLiteral("警告"), true}, {2, QStringLiteral("問題")}}
      << QStringLiteral("3 行目: 問題\n1 行目: 警告");
  QTest::newRow("five are named whole")
      << std::vector<RowProblem>{{0, QStringLiteral("a")},
                                 {1, QStringLiteral("b")},
                                 {2, QStringLiteral("c")},
                                 {3, QStringLiteral("d")},
                                 {4, QStringLiteral("e")}}
      << QStringLiteral("1 行目: a\n2 行目: b\n3 行目: c\n4 行目: d\n5 行目: e");
  // Seven entries: problems a, c, d, e are named first, then warning b, making five; f and warning
  // g are counted as "ほか 2".
  QTest::newRow("beyond five the rest are counted, warnings among them")
      << std::vector<RowProblem>{{0, QStringLiteral("a")},      {1, QStringLiteral("b"), true},
                                 {2, QStringLiteral("c")},      {3, QStringLiteral("d")},
                                 {4, QStringLiteral("e")},      {5, QStringLiteral("f")},
                                 {9, QStringLiteral("g"), true}}
      << QStringLiteral(
             "1 行目: a\n3 行目: c\n4 行目: d\n5 行目: e\n2 行目: b\nほか 2 "
             "行にも問題があります。");
}

void RowProblemsTest::namesTheFirstRowsProblemsFirstAndCountsTheRest() {
  QFETCH(std::vector<RowProblem>, rows);
  QFETCH(QString, shown);
  // The text given goes to the accessible name.
  RowProblemsLabel label(QStringLiteral("問題"), nullptr);
  label.ShowRows(rows, kMoreRows);
  QCOMPARE(label.text(), shown);
  // Visibility is checked against no ancestor, since the label is never shown; it is visible
  // exactly when its text is not empty.
  QCOMPARE(label.isVisibleTo(nullptr), !shown.isEmpty());
}

// A word of the whole table (a file that could not be read, a cancel)
// replaces the rows' problems, and nothing said hides the line again.
void RowProblemsTest::saysAWordOfTheWholeTableAndHidesWhenEmpty() {
  RowProblemsLabel label(QStringLiteral("問題と警告"), nullptr);
  // The object name is fixed whatever text the constructor gets.
  QCOMPARE(label.objectName(), QStringLiteral("problems"));
  QCOMPARE(label.accessibleName(), QStringLiteral("問題と警告"));
  const std::vector<RowProblem> rows = {{0, QStringLiteral("a")}};
  label.ShowRows(rows, kMoreRows);
  // Tell replaces the named rows entirely.
  label.Tell(QStringLiteral("計算を取り消しました。表の結果は前のままです。"));
  QCOMPARE(label.text(), QStringLiteral("計算を取り消しました。表の結果は前のままです。"));
  QVERIFY(label.isVisibleTo(nullptr));
  // An empty Tell clears the text and hides the label.
  label.Tell(QString());
  QVERIFY(label.text().isEmpty());
  QVERIFY(!label.isVisibleTo(nullptr));
}

}  // namespace dorvex

// A full application, since the label is a widget.
QTEST_MAIN(dorvex::RowProblemsTest)
#include "row_problems_test.moc"
