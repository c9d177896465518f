#include "ui/file_saving/file_saving.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/main_window/window_layout.h"

namespace dorvex {
namespace {

QString SaveFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral(
             "ファイルを保存できませんでした。\n\nファイル: %1\n理由: %2\n\n"
             "既にあったファイルは元のまま、一覧の行もそのまま残っています。")
      .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

QString ChooseSavePath(QWidget& parent, const QString& title, const QString& nameFilter,
                       const QString& suffix) {
  QFileDialog dialog(&parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(nameFilter);
  dialog.setDefaultSuffix(suffix);
  dialog.selectFile(QStringLiteral("dorvex.") + suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void ShowSaveFailure(QWidget& parent, const QString& path, const QString& reason) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kWindowCaption),
                  SaveFailureMessage(path, reason), QMessageBox::Ok, &parent);
  box.exec();
}

}  // namespace dorvex
