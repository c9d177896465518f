#pragma once

#include <array>
#include <string_view>

#include "ui/qt_window/window_layout.h"

namespace dorvex {

// The titles of the four concentration columns, as the list's header (Label8)
// shows them; a chart names its curves by them so the two read the same.
inline constexpr std::array<std::string_view, 4> kConcentrationTitles = {
    "Dorvex溶解度(mg/L)", "析出Dorvex(mg/L)", "溶解性Ca(mg-Ca/L)", "液中CO3--(mg-C/L)"};

static_assert([] {
  for (const ControlDescription& control : kWindowControls) {
    if (control.name != "Label8") continue;
    for (const std::string_view title : kConcentrationTitles) {
      if (control.caption.find(title) == std::string_view::npos) return false;
    }
    return true;
  }
  return false;
}(), "the list's header names every concentration column");

}  // namespace dorvex
