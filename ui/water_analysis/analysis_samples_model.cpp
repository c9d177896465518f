/*
 * Holds the water-analysis window's samples as a Qt table: column 0 is the name, the next
 * kAnalysisInputCount columns are the inputs, then come the result columns and last the problem
 * column. Only the name and input columns are editable; setData and Paste both go through
 * ReadAgain, which rebuilds the sample from the shown texts with ReadAnalysisSample and drops its
 * results. SetResults brings the results for all rows at once and is ignored unless the row count
 * matches. Cells are shown through CellText, which takes inputs from InputText and results from
 * AppendNumber, both in the stored decimal separator.
 */
#include "ui/water_analysis/analysis_samples_model.h"

#include <QBrush>
#include <QColor>
#include <QLocale>

#include <cmath>
#include <utility>

#include "core/parse_number.h"
#include "core/run_error.h"
#include "report/water_text.h"
#include "sample_files/analysis_file.h"
#include "ui/water_wording/water_wording.h"

namespace dorvex {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Column 1 is input 0; this is meaningful only for columns after the name and before
// kFirstResultColumn.
std::size_t InputIndex(int column) { return static_cast<std::size_t>(column - 1); }

// Meaningful only for result columns: kFirstResultColumn is result 0, and kProblemColumn lies past
// the last.
const AnalysisColumn& ResultColumn(int column) {
  return kAnalysisResultColumns[static_cast<std::size_t>(column -
                                                         AnalysisSamplesModel::kFirstResultColumn)];
}

// A sample as read, its results not computed yet.
AnalysisRow Uncomputed(AnalysisSample sample) {
  AnalysisRow row;
  row.sample = std::move(sample);
  return row;
}

// Found by name at compile time, so the charge-balance cell needs no fixed index.
constexpr std::size_t kChargeBalanceColumn =
    ColumnNamed(kAnalysisResultColumns, "charge_balance_percent");

}  // namespace

AnalysisSamplesModel::AnalysisSamplesModel(std::string decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(std::move(decimalSeparator)) {}

int AnalysisSamplesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AnalysisSamplesModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QString AnalysisSamplesModel::Heading(int column) {
  if (column == kNameColumn) return QStringLiteral("名前");
  if (column == kProblemColumn) return QStringLiteral("問題");
  // Name and problem are handled above, so here a column below kFirstResultColumn is at least 1
  // and InputIndex gives a valid input.
  if (column < kFirstResultColumn) {
    const AnalysisInputColumn& input = kAnalysisInputColumns[InputIndex(column)];
    QString heading = Utf8(input.textName);
    if (!input.unit.empty()) heading += QStringLiteral(" (") + Utf8(input.unit) + QLatin1Char(')');
    return heading;
  }
  return QString::fromStdString(TitleOf(ResultColumn(column)));
}

bool AnalysisSamplesModel::ChargeBalanceIsOff(const AnalysisRow& row) {
  // A row without results is never off; the absolute value is compared, so both -6 and 6 exceed
  // the 5 % warning.
  return row.result && std::abs(kAnalysisResultColumns[kChargeBalanceColumn].value(*row.result)) >
                           kChargeBalanceWarningPercent;
}

QString AnalysisSamplesModel::ProblemText(const AnalysisRow& row) const {
  return QString::fromStdString(SampleProblemText(row, decimalSeparator_));
}

// A file writes its numbers with ".", a user types them in the user's
// settings: a number of a row read from a file (one with its line) is shown
// as the user would type it, anything else as it was typed.
QString AnalysisSamplesModel::InputText(const AnalysisSample& sample, std::size_t input) const {
  std::string text = sample.texts[input];
  // line is nonzero only for rows read from a file; typed rows, and any row when the separator is
  // already ".", are shown unchanged.
  if (sample.line != 0 && decimalSeparator_ != ".") {
    try {
      // A RunError leaves the text as the file has it; otherwise the first "." is replaced, so
      // "7.25" shows as "7,25" with a comma separator.
      ParseNumber(text, ".");
      if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator_);
      }
    } catch (const RunError&) {
      // Not a number: shown as the file has it, as its problem quotes it.
    }
  }
  return QString::fromStdString(text);
}

// Results in the notation dorvex-table writes them, in the user's decimal
// separator.
QString AnalysisSamplesModel::CellText(const AnalysisRow& row, int column) const {
  if (column == kNameColumn) return QString::fromStdString(row.sample.name);
  if (column < kFirstResultColumn) return InputText(row.sample, InputIndex(column));
  // Checked before the result test so that a row without results still shows its problem.
  if (column == kProblemColumn) return ProblemText(row);
  if (!row.result) return {};
  const AnalysisColumn& result = ResultColumn(column);
  TextField field = result.text;
  // The width is cleared so that only the field's notation is applied, not the table's column
  // width.
  field.width = 0;
  std::string text;
  AppendNumber(text, result.value(*row.result), field, decimalSeparator_);
  return QString::fromStdString(text);
}

QVariant AnalysisSamplesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const AnalysisRow& row = rows_[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  // The charge-balance cell is the result column kChargeBalanceColumn places past
  // kFirstResultColumn.
  const bool chargeBalance = column == kFirstResultColumn + static_cast<int>(kChargeBalanceColumn);
  switch (role) {
    case Qt::DisplayRole:
    // The edit role returns the shown text, so an editor starts from what the cell displays.
    case Qt::EditRole: return CellText(row, column);
    case Qt::TextAlignmentRole:
      // Name and problem keep the default alignment; inputs and results align right.
      if (column == kNameColumn || column == kProblemColumn) return {};
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      // Pale red marks an off charge balance or a non-empty problem.
      if ((chargeBalance && ChargeBalanceIsOff(row)) ||
          (column == kProblemColumn && !row.problem.empty())) {
        return QBrush(QColor(0xff, 0xd7, 0xd7));
      }
      return {};
    case Qt::ToolTipRole:
      if (chargeBalance && ChargeBalanceIsOff(row)) {
        // %1 is the warning percent in the system locale.
        return QStringLiteral("電荷収支の誤差が %1 % を超えています。分析値を確かめてください。")
            .arg(QLocale::system().toString(kChargeBalanceWarningPercent));
      }
      return {};
    default: return {};
  }
}

QVariant AnalysisSamplesModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row headers count from 1.
  if (orientation == Qt::Vertical) return section + 1;
  return Heading(section);
}

Qt::ItemFlags AnalysisSamplesModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Results and the problem are computed, so only the name and input columns accept edits.
  if (index.isValid() && index.column() < kFirstResultColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

// Read from the fields as shown, the row is the user's from here on.
void AnalysisSamplesModel::ReadAgain(AnalysisRow& row, int column, const QStringList& cells) const {
  // Starts from the texts as InputText shows them, so a file's "." numbers are already in the
  // user's separator, which ReadAnalysisSample reads them in.
  std::string name = row.sample.name;
  std::array<std::string, kAnalysisInputCount> texts;
  for (std::size_t input = 0; input < kAnalysisInputCount; ++input) {
    texts[input] = InputText(row.sample, input).toStdString();
  }
  // Cells fill columns to the right of column and stop at the last input, so a wider block loses
  // its extra cells.
  for (qsizetype i = 0; i < cells.size() && column + i < kFirstResultColumn; ++i) {
    const int at = column + static_cast<int>(i);
    if (at == kNameColumn) {
      name = cells[i].toStdString();
    } else {
      // Inputs are trimmed before reading; the name is kept exactly as given.
      texts[InputIndex(at)] = cells[i].trimmed().toStdString();
    }
  }
  // The whole row is replaced by an uncomputed one, so the results of the old fields are gone.
  row = Uncomputed(ReadAnalysisSample(std::move(name), std::move(texts), decimalSeparator_));
}

bool AnalysisSamplesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || index.column() >= kFirstResultColumn) {
    return false;
  }
  // A single edit is read as a one-cell paste at its column.
  ReadAgain(rows_[static_cast<std::size_t>(index.row())], index.column(), {value.toString()});
  // The whole row is reported changed, because its results and problem change with it.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
  return true;
}

bool AnalysisSamplesModel::insertRows(int row, int count, const QModelIndex& parent) {
  // row may equal rowCount, which appends the new rows at the end.
  if (parent.isValid() || row < 0 || row > rowCount() || count <= 0) return false;
  beginInsertRows({}, row, row + count - 1);
  // A new row is a sample with nothing typed yet, whose problem says so.
  const AnalysisRow empty = Uncomputed(ReadAnalysisSample({}, {}, decimalSeparator_));
  rows_.insert(rows_.begin() + row, static_cast<std::size_t>(count), empty);
  endInsertRows();
  return true;
}

bool AnalysisSamplesModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
  beginRemoveRows({}, row, row + count - 1);
  rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
  endRemoveRows();
  return true;
}

void AnalysisSamplesModel::SetSamples(std::vector<AnalysisSample> samples) {
  beginResetModel();
  rows_.clear();
  rows_.reserve(samples.size());
  for (AnalysisSample& sample : samples) rows_.push_back(Uncomputed(std::move(sample)));
  endResetModel();
}

void AnalysisSamplesModel::Paste(int row, int column, const std::vector<QStringList>& block) {
  // Blocks that start in a result or problem column are ignored.
  if (block.empty() || column < 0 || column >= kFirstResultColumn) return;
  const int last = row + static_cast<int>(block.size()) - 1;
  // Rows are added at the end until the block's last row exists: a 3-row block at row 1 with
  // rowCount 2 gives last 3 and adds 2 rows.
  if (last >= rowCount()) insertRows(rowCount(), last + 1 - rowCount());
  for (std::size_t i = 0; i < block.size(); ++i) {
    ReadAgain(rows_[static_cast<std::size_t>(row) + i], column, block[i]);
  }
  emit dataChanged(index(row, 0), index(last, kColumnCount - 1));
}

void AnalysisSamplesModel::SetResults(std::vector<AnalysisRow> rows) {
  // Results for a different number of rows are dropped, and the rows stay as they are.
  if (rows.size() != rows_.size()) return;
  rows_ = std::move(rows);
  // With no rows there is no valid range to report.
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

std::vector<AnalysisSample> AnalysisSamplesModel::Samples() const {
  std::vector<AnalysisSample> samples;
  samples.reserve(rows_.size());
  for (const AnalysisRow& row : rows_) samples.push_back(row.sample);
  return samples;
}

}  // namespace dorvex
