#pragma once

class QWidget;

namespace dorvex {

// Gives every box of the window an accessible name from the caption of the
// label beside it (with its unit), makes each such label the buddy of its
// box, and gives the result list a name and, from the column headers above
// it, a description: a screen reader then says what each box is for, not
// "edit, blank". The controls must already be children of window.
void NameForAssistiveTechnologies(QWidget& window);

}  // namespace dorvex
