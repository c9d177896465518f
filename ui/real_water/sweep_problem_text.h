#pragma once

#include <QString>

#include "ui/commands/water_commands.h"
#include "ui/commands/water_view.h"

namespace dorvex {

// A problem of real water's sweep or CCPP in the window's words, the boxes'
// texts quoted as typed.
QString SweepProblemText(const WaterProblem& problem, const WaterInputTexts& texts);

}  // namespace dorvex
