#pragma once

#include <QString>

#include <array>

#include "report/dosing_columns.h"

namespace dorvex {

// A target as the dosing window offers and names it.
struct GoalTitle {
  QString title;  // in the combo
  QString named;  // before the value, in a legend
  QString unit;   // after it
};

// The targets' titles, in kDosingGoals' order.
const std::array<GoalTitle, kDosingGoals.size()>& GoalTitles();

}  // namespace dorvex
