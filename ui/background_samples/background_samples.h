#pragma once

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

namespace dorvex {

// Computes `count` samples one by one, computeOne(0) to computeOne(count - 1)
// in order, on a thread of its own while the program's windows go on
// painting. Past a moment a dialog over parent says `label` and how many are
// done, with キャンセル, which stops between two samples; until the dialog
// is up no input reaches the windows. Returns false when the user cancelled
// or the program is quitting.
bool ComputeSamplesInBackground(QWidget& parent, const QString& label, std::size_t count,
                                const std::function<void(std::size_t)>& computeOne);

}  // namespace dorvex
