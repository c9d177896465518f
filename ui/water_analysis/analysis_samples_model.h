#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "report/analysis_columns.h"

namespace dorvex {

// The samples of the water-analysis window, one row each: the name and the
// inputs of kAnalysisInputColumns as the user typed, pasted or opened them,
// then, once computed, the results of kAnalysisResultColumns and the
// problem. A sample is read again (ReadAnalysisSample, in the user's decimal
// separator) whenever one of its fields changes, and its results, which
// belonged to the old fields, go. A charge balance beyond
// kChargeBalanceWarningPercent is marked on its cell, never adjusted.
class AnalysisSamplesModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  AnalysisSamplesModel(std::string decimalSeparator, QObject* parent);

  static constexpr int kNameColumn = 0;
  static constexpr int kFirstResultColumn = 1 + static_cast<int>(kAnalysisInputCount);
  static constexpr int kProblemColumn =
      kFirstResultColumn + static_cast<int>(kAnalysisResultColumns.size());
  static constexpr int kColumnCount = kProblemColumn + 1;
  static constexpr double kChargeBalanceWarningPercent = 5;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  // Samples read from a file in place of every row, kept as the file has
  // them (its files are written from them as dorvex-table writes them),
  // their numbers shown in the user's decimal separator.
  void SetSamples(std::vector<AnalysisSample> samples);
  // A block of texts (rows of cells) put into the input columns from row
  // and column on, rows added below as needed; what falls beyond the
  // inputs is left out.
  void Paste(int row, int column, const std::vector<QStringList>& block);
  // Each row's results, in the order of the rows.
  void SetResults(std::vector<AnalysisRow> rows);

  const std::vector<AnalysisRow>& Rows() const { return rows_; }
  std::vector<AnalysisSample> Samples() const;
  // The column's heading as the window shows it, with its unit.
  static QString Heading(int column);
  // Whether a computed row's charge balance is off by more than the warning.
  static bool ChargeBalanceIsOff(const AnalysisRow& row);
  // Why a row has no results, as its problem cell says it; empty when it has.
  QString ProblemText(const AnalysisRow& row) const;

 private:
  QString InputText(const AnalysisSample& sample, std::size_t input) const;
  QString CellText(const AnalysisRow& row, int column) const;
  // Reads a row again with cells put in from column on, those beyond the
  // inputs left out.
  void ReadAgain(AnalysisRow& row, int column, const QStringList& cells) const;

  std::string decimalSeparator_;
  std::vector<AnalysisRow> rows_;
};

}  // namespace dorvex
