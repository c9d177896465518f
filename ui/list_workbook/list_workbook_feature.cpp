#include "ui/list_workbook/list_workbook_feature.h"

#include <QAction>
#include <QProgressDialog>
#include <QWidget>

#include "ui/file_saving/file_saving.h"
#include "ui/list_workbook/list_workbook.h"
#include "ui/result_list_view/result_list_view.h"
#include "ui/window_feature/window_feature.h"

namespace dorvex {
namespace {

constexpr int kProgressSteps = 100;
constexpr int kProgressDelayMs = 500;

void SaveListWorkbook(QWidget& window, const ResultListModel& results) {
  SaveChosenFile(window, kXlsxFile, [&](const QString& path) {
    // A million rows take seconds; the window shows how far it got, and takes
    // no input that could change the list meanwhile.
    QProgressDialog progress(QStringLiteral("Excelファイルを書いています…"), QString(), 0,
                             kProgressSteps, &window);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    return WriteListWorkbook(
        results,
        [&progress](std::size_t written, std::size_t rowCount) {
          progress.setValue(rowCount == 0 ? kProgressSteps
                                          : static_cast<int>(written * kProgressSteps / rowCount));
        },
        path);
  });
}

}  // namespace

void InstallListWorkbook(const WindowFeatureHost& host) {
  QAction& save = host.list.SaveXlsxAction();
  save.setVisible(true);
  QObject::connect(
      &save, &QAction::triggered, &host.window,
      [&window = host.window, &results = host.results] { SaveListWorkbook(window, results); });
}

}  // namespace dorvex
