#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/equilibrium.h"
#include "run/run_conditions.h"

namespace dorvex {

using RowRange = std::pair<int, int>;  // first and last row, inclusive

// The lines of the result list, each with the row whose numbers it shows. A
// run may append a million lines, so they are kept back to back as UTF-8 and
// turned into a QString only when a view asks for one it shows. Views learn of appended lines in
// one batch when AnnounceAppended is called: announcing each line on its own would have the list
// lay itself out a million times.
class ResultListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // The announced lines only: that is what a view may show.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  void Append(std::string_view line, const SweepRow& row);
  void AnnounceAppended();
  void Clear();

  // Lines appended so far, announced or not.
  std::size_t AppendedCount() const { return lineEnds_.size(); }
  std::string_view Line(std::size_t row) const;
  const SweepRow& Row(std::size_t row) const {
    return rowChunks_[row / kRowsPerChunk][row % kRowsPerChunk];
  }

  // The runs whose lines the list holds, in order: the lines appended after
  // BeginRun, up to the next, are that run's. A run may have no lines.
  void BeginRun(const RunConditions& conditions);
  std::size_t RunCount() const { return runs_.size(); }
  const RunConditions& Conditions(std::size_t run) const { return runs_[run].conditions; }
  // The run's lines: from its first to the one before end.
  std::size_t RunBegin(std::size_t run) const { return runs_[run].firstLine; }
  std::size_t RunEnd(std::size_t run) const {
    return run + 1 < runs_.size() ? runs_[run + 1].firstLine : AppendedCount();
  }
  // The run a line belongs to.
  std::size_t RunOf(std::size_t line) const;

 private:
  std::size_t TextSize() const { return lineEnds_.empty() ? 0 : lineEnds_.back(); }

  // The text of all lines, cut into chunks of about a megabyte between lines:
  // one buffer would be copied whole each time it grows, which for a million
  // lines takes longer than making them.
  std::vector<std::string> chunks_;
  std::vector<std::size_t> chunkStarts_;  // where each chunk begins in the text
  std::vector<std::size_t> lineEnds_;     // where each line ends in the text
  // The rows in chunks of a fixed size, for the same reason.
  static constexpr std::size_t kRowsPerChunk = std::size_t{1} << 14;
  std::vector<std::vector<SweepRow>> rowChunks_;
  std::size_t announcedLines_ = 0;
  struct Run {
    RunConditions conditions;
    std::size_t firstLine;
  };
  std::vector<Run> runs_;
};

}  // namespace dorvex
