#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

#include "ui/file_saving/background_save.h"

class QWidget;

namespace dorvex {

// What every export looks like: it writes its file at path, whole or not at
// all (SaveWholeFile), and returns nothing once the file is in place,
// otherwise why not, in Japanese, for the user to read. This one runs on the
// window's thread, for a file made by painting what the window shows; one
// that may take long is a BackgroundFileExport.
using FileExport = std::function<std::optional<QString>(const QString& path)>;

// A kind of file the user saves: the save dialog's title, its name filter,
// and the suffix a name typed without one gets.
struct SavedFileKind {
  std::string_view title;
  std::string_view nameFilter;
  std::string_view suffix;
};

inline constexpr SavedFileKind kCsvFile{"CSVで保存", "CSV (*.csv)", "csv"};
inline constexpr SavedFileKind kXlsxFile{"Excelで保存", "Excel (*.xlsx)", "xlsx"};
inline constexpr SavedFileKind kPngFile{"PNGで保存", "PNG (*.png)", "png"};
inline constexpr SavedFileKind kSvgFile{"SVGで保存", "SVG (*.svg)", "svg"};
inline constexpr SavedFileKind kPdfFile{"PDFで保存", "PDF (*.pdf)", "pdf"};

// The one way a window saves a file: asks where in a save dialog for the
// kind, writes the file there with write, and tells the user, in a message
// box over parent, which file could not be saved and why. A cancelled dialog
// writes nothing and says nothing.
void SaveChosenFile(QWidget& parent, const SavedFileKind& kind, const FileExport& write);
// The same for an export that may take long, written on a thread of its own
// with a dialog of its progress (SaveInBackground). A save the user stopped
// says nothing, as a cancelled save dialog does.
void SaveChosenFile(QWidget& parent, const SavedFileKind& kind, const BackgroundFileExport& write);

// The save dialog alone ("CSV (*.csv)" and "csv", say); an empty text when
// the user cancels.
QString ChooseSavePath(QWidget& parent, const QString& title, const QString& nameFilter,
                       const QString& suffix);

}  // namespace dorvex
