#pragma once

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

namespace dorvex {

// Computes `count` samples one by one, computeOne(0) to computeOne(count - 1)
// in order, through RunInBackground: past a moment a dialog over parent says
// `label` and how many are done, and キャンセル stops between two samples.
// Returns false when the user cancelled or the program is quitting.
bool ComputeSamplesInBackground(QWidget& parent, const QString& label, std::size_t count,
                                const std::function<void(std::size_t)>& computeOne);

}  // namespace dorvex
