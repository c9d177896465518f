/*
 * Gives every caller one shared array of the targets' titles, built on first use.
 */
#include "ui/dosing/goal_titles.h"

namespace dorvex {

const std::array<GoalTitle, kDosingGoals.size()>& GoalTitles() {
  // The CCPP's unit starts with a space, because a legend puts the unit straight after the value.
  static const std::array<GoalTitle, kDosingGoals.size()> titles = {{
      {QStringLiteral("pH"), QStringLiteral("pH"), QString()},
      {QStringLiteral("飽和指数 SI"), QStringLiteral("SI"), QString()},
      {QStringLiteral("CCPP (mg/L CaCO3)"), QStringLiteral("CCPP"), QStringLiteral(" mg/L CaCO3")},
  }};
  return titles;
}

}  // namespace dorvex
