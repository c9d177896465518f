#include "ui/result_list_view/result_list_view.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include <algorithm>

#include "ui/clipboard/deferred_copy.h"

namespace dorvex {
namespace {

// A selection is a list of ranges in the order the user made them, and they
// may overlap; sorted and merged they give each row once, top to bottom,
// without listing a million indexes one by one.
std::vector<RowRange> MergedRowRanges(const QItemSelection& selection) {
  std::vector<RowRange> ranges;
  ranges.reserve(static_cast<std::size_t>(selection.size()));
  for (const QItemSelectionRange& range : selection)
    ranges.emplace_back(range.top(), range.bottom());
  std::sort(ranges.begin(), ranges.end());
  std::vector<RowRange> merged;
  for (const RowRange& range : ranges) {
    if (!merged.empty() && range.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, range.second);
    } else {
      merged.push_back(range);
    }
  }
  return merged;
}

}  // namespace

ResultListView::ResultListView(QWidget* parent)
    : QListView(parent),
      copy_(new QAction(QStringLiteral("コピー"), this)),
      selectAll_(new QAction(QStringLiteral("すべて選択"), this)),
      saveCsv_(new QAction(QStringLiteral("CSVで保存…"), this)) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every line has the same height, so the list never measures more than
  // one of them, however many there are.
  setUniformItemSizes(true);

  // The keys are shown in the menu; the list itself handles Ctrl+C and
  // Ctrl+A, and the window Ctrl+S.
  copy_->setShortcut(QKeySequence::Copy);
  selectAll_->setShortcut(QKeySequence::SelectAll);
  saveCsv_->setShortcut(QKeySequence::Save);
  connect(copy_, &QAction::triggered, this, &ResultListView::Copy);
  connect(selectAll_, &QAction::triggered, this, &QAbstractItemView::selectAll);
  UpdateActions();
}

QAction& ResultListView::AddFeatureItem(ListMenuSection section, const QString& text,
                                        std::function<bool()> enabledWhen) {
  auto* action = new QAction(text, this);
  featureItems_.push_back({section, action, std::move(enabledWhen)});
  UpdateActions();
  return *action;
}

bool ResultListView::HasLines() const { return model() != nullptr && model()->rowCount() > 0; }

void ResultListView::setModel(QAbstractItemModel* model) {
  QListView::setModel(model);
  connect(model, &QAbstractItemModel::rowsInserted, this, &ResultListView::UpdateActions);
  connect(model, &QAbstractItemModel::modelReset, this, &ResultListView::UpdateActions);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ResultListView::UpdateActions);
  UpdateActions();
}

std::vector<std::size_t> ResultListView::RunsToChart() const {
  const ResultListModel& results = Results();
  const auto hasLines = [&](std::size_t run) {
    return results.RunBegin(run) < results.RunEnd(run);
  };
  std::vector<std::size_t> runs;
  if (results.RunCount() == 0) return runs;
  const std::vector<RowRange> ranges = SelectedRowRanges();
  if (ranges.empty()) {
    if (hasLines(results.RunCount() - 1)) runs.push_back(results.RunCount() - 1);
    return runs;
  }
  // The ranges are sorted, so the runs come in order; a run is taken once.
  for (const auto& [first, last] : ranges) {
    const std::size_t lastRun = results.RunOf(static_cast<std::size_t>(last));
    for (std::size_t run = results.RunOf(static_cast<std::size_t>(first)); run <= lastRun; ++run) {
      if (hasLines(run) && (runs.empty() || runs.back() != run)) runs.push_back(run);
    }
  }
  return runs;
}

void ResultListView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    Copy();
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

void ResultListView::contextMenuEvent(QContextMenuEvent* event) {
  UpdateActions();
  QMenu menu(this);
  menu.addAction(copy_);
  menu.addAction(selectAll_);
  menu.addSeparator();
  menu.addAction(saveCsv_);
  const auto addSection = [&](ListMenuSection section) {
    for (const FeatureItem& item : featureItems_) {
      if (item.section == section) menu.addAction(item.action);
    }
  };
  addSection(ListMenuSection::SaveAndShow);
  menu.addSeparator();
  addSection(ListMenuSection::OtherWindows);
  menu.exec(event->globalPos());
}

const ResultListModel& ResultListView::Results() const {
  return *static_cast<const ResultListModel*>(model());
}

std::vector<RowRange> ResultListView::SelectedRowRanges() const {
  return MergedRowRanges(selectionModel()->selection());
}

// With nothing selected the clipboard keeps what the user put there.
void ResultListView::Copy() {
  const std::vector<RowRange> ranges = SelectedRowRanges();
  if (ranges.empty()) return;
  QGuiApplication::clipboard()->setMimeData(
      new DeferredCopy(Results(), ranges, QLocale::system().decimalPoint().toStdString()));
}

void ResultListView::UpdateActions() {
  const bool hasLines = HasLines();
  const bool hasSelection = selectionModel() != nullptr && selectionModel()->hasSelection();
  copy_->setEnabled(hasSelection);
  selectAll_->setEnabled(hasLines);
  saveCsv_->setEnabled(hasLines);
  for (const FeatureItem& item : featureItems_) {
    if (item.enabledWhen) item.action->setEnabled(model() != nullptr && item.enabledWhen());
  }
}

}  // namespace dorvex
