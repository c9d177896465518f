/*
 * A red, word-wrapped, selectable label that stays hidden while its text is empty; ShowRows builds
 * its text from the row problems and hands it to Tell, which sets the text and the visibility.
 */
#include "ui/row_problems/row_problems_label.h"

#include <QStringList>

#include <algorithm>

namespace dorvex {
namespace {

// The rows named one by one; more are counted.
constexpr std::size_t kRowsNamed = 5;

}  // namespace

RowProblemsLabel::RowProblemsLabel(const QString& accessibleName, QWidget* parent)
    : QLabel(parent) {
  setObjectName(QStringLiteral("problems"));
  setAccessibleName(accessibleName);
  setStyleSheet(QStringLiteral("color: #b00020"));
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  hide();
}

void RowProblemsLabel::ShowRows(std::span<const RowProblem> rows, const QString& moreRows) {
  QStringList problems;
  QStringList warnings;
  // Only the first kRowsNamed rows are named: of 8 rows, five are listed, problems before
  // warnings, and moreRows gets 3 as its %1.
  for (const RowProblem& row : rows.first(std::min(rows.size(), kRowsNamed))) {
    (row.warning ? warnings : problems)
        .append(QStringLiteral("%1 行目: %2").arg(row.row + 1).arg(row.text));
  }
  problems.append(warnings);
  if (rows.size() > kRowsNamed) problems.append(moreRows.arg(rows.size() - kRowsNamed));
  Tell(problems.join(QLatin1Char('\n')));
}

void RowProblemsLabel::Tell(const QString& text) {
  setText(text);
  setVisible(!text.isEmpty());
}

}  // namespace dorvex
