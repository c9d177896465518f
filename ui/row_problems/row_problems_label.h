#pragma once

#include <QLabel>

#include <cstddef>
#include <span>

namespace dorvex {

// What a row of a table has to be told about: a problem that left it without
// results, or a warning about the results it has.
struct RowProblem {
  std::size_t row;  // from 0
  QString text;
  bool warning = false;
};

// The label under a table of samples, in red, shown only while there is
// something to say (its empty line is the chart's on a small screen).
class RowProblemsLabel final : public QLabel {
 public:
  RowProblemsLabel(const QString& accessibleName, QWidget* parent);

  // The first few rows' problems named, "N 行目: …", in the order of the
  // rows but problems before warnings; the rest counted by moreRows, whose
  // %1 is their number. A long table stays readable below its table, whose
  // cells say the rest.
  void ShowRows(std::span<const RowProblem> rows, const QString& moreRows);
  // Something said of the whole table, or nothing.
  void Tell(const QString& text);
};

}  // namespace dorvex
