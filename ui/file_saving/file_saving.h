#pragma once

#include <QString>

class QWidget;

namespace dorvex {

// Asks where to save a file of the given kind ("CSV (*.csv)" and "csv", say);
// an empty text when the user cancels.
QString ChooseSavePath(QWidget& parent, const QString& title, const QString& nameFilter,
                       const QString& suffix);

// Tells the user that a file could not be saved: which file, and why.
void ShowSaveFailure(QWidget& parent, const QString& path, const QString& reason);

}  // namespace dorvex
