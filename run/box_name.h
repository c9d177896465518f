#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace dorvex {

// The window's boxes: Text1 to Text6 are the inputs, Text7 and Text8 the two
// display boxes of the derived totals.
enum class BoxName { Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8 };

inline constexpr std::size_t kBoxCount = 8;

// Where a box stands in the window's order of boxes, and back: every view
// that keeps its boxes in an array goes through these two.
constexpr std::size_t BoxIndex(BoxName box) { return static_cast<std::size_t>(box); }
constexpr BoxName BoxAt(std::size_t index) { return static_cast<BoxName>(index); }

// The name of the box's control, as the window names it.
constexpr std::string_view BoxControlName(BoxName box) {
  constexpr std::array<std::string_view, kBoxCount> kNames = {"Text1", "Text2", "Text3", "Text4",
                                                              "Text5", "Text6", "Text7", "Text8"};
  return kNames[BoxIndex(box)];
}

}  // namespace dorvex
