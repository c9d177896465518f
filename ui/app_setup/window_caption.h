#pragma once

#include <string_view>

namespace dorvex {

// The program's name in every title bar and message box: the main window's
// caption, and the first word of the caption of every other window.
inline constexpr std::string_view kWindowCaption = "Dorvex";

}  // namespace dorvex
