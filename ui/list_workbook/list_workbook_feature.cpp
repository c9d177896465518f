/*
 * Adds an Excel save item to the list menu, given list.HasLines() as its condition, and on its
 * trigger hands SaveChosenFile a writer that saves the list's runs as a workbook at the path and
 * with the progress it is given.
 */
#include "ui/list_workbook/list_workbook_feature.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "ui/file_saving/file_saving.h"
#include "ui/list_workbook/list_workbook.h"
#include "ui/result_list_view/result_list_view.h"
#include "ui/window_feature/window_feature.h"

namespace dorvex {

void InstallListWorkbook(const WindowFeatureHost& host) {
  QAction& save = AddMenuItem(host, ListMenuSection::SaveAndShow, QStringLiteral("Excelで保存…"),
                              QKeySequence(), [&list = host.list] { return list.HasLines(); });
  QObject::connect(
      &save, &QAction::triggered, &host.window, [&window = host.window, &results = host.results] {
        // results is held by reference, so the workbook is written from the list as it stands when
        // the writer runs, not as it stood when the item was installed.
        SaveChosenFile(window, kXlsxFile, [&results](SaveProgress& progress, const QString& path) {
          return WriteListWorkbook(results, progress, path);
        });
      });
}

}  // namespace dorvex
