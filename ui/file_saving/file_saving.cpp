/*
 * Asks the user where to save, runs the export there, and shows a warning box over the window when
 * it returns a reason. The background overload wraps its export in SaveInBackground and goes
 * through the same path, so both kinds share the dialog and the failure message. A stopped
 * background save returns nothing and so shows no box.
 */
#include "ui/file_saving/file_saving.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/app_setup/window_caption.h"

namespace dorvex {
namespace {

// Converts by explicit length, so the view need not end in a null character.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString SaveFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral(
             "ファイルを保存できませんでした。\n\nファイル: %1\n理由: %2\n\n"
             "既にあったファイルは元のまま、一覧の行もそのまま残っています。")
      .arg(QDir::toNativeSeparators(path), reason);
}

void ShowSaveFailure(QWidget& parent, const QString& path, const QString& reason) {
  QMessageBox box(QMessageBox::Warning, Utf8(kWindowCaption), SaveFailureMessage(path, reason),
                  QMessageBox::Ok, &parent);
  box.exec();
}

}  // namespace

void SaveChosenFile(QWidget& parent, const SavedFileKind& kind, const FileExport& write) {
  const QString path =
      ChooseSavePath(parent, Utf8(kind.title), Utf8(kind.nameFilter), Utf8(kind.suffix));
  if (path.isEmpty()) return;
  if (const auto failure = write(path)) ShowSaveFailure(parent, path, *failure);
}

void SaveChosenFile(QWidget& parent, const SavedFileKind& kind, const BackgroundFileExport& write) {
  SaveChosenFile(parent, kind,
                 [&](const QString& path) { return SaveInBackground(parent, path, write); });
}

QString ChooseSavePath(QWidget& parent, const QString& title, const QString& nameFilter,
                       const QString& suffix) {
  QFileDialog dialog(&parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(nameFilter);
  dialog.setDefaultSuffix(suffix);
  // The suggested name is "dorvex." plus the suffix, giving dorvex.csv for the CSV kind.
  dialog.selectFile(QStringLiteral("dorvex.") + suffix);
  // A cancelled dialog, or one accepted with no file, yields an empty string, which SaveChosenFile
  // takes as a cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace dorvex
