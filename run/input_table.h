#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/run_error.h"
#include "run/box_name.h"

namespace dorvex {

// One input of a run, as every front end and every file names it.
struct InputDescription {
  InputField field;
  BoxName box;                 // the window's box for it
  std::string_view label;      // the window's label beside the box
  std::string_view caption;    // that label's text; a message names the box by it
  std::string_view shortName;  // in a run's one-line summary ("全炭酸")
  std::string_view unit;       // a concentration's unit, said after its value in a summary
  std::string_view operand;    // dorvex-table's name of its argument ("TOTAL_CARBONATE")
  std::string_view meaning;    // that argument in English words ("total carbonate")
};

// The six inputs in the order a run reads them, which is the order of the
// window's boxes and of dorvex-table's arguments: an input's argument number
// is its place here plus one.
inline constexpr std::array<InputDescription, 6> kInputs = {{
    {InputField::Ksp, BoxName::Text1, "Label1", "溶解度積Ksp(mol/L)2", "Ksp", "", "KSP",
     "solubility product"},
    {InputField::TotalCarbonate, BoxName::Text2, "Label2", "全炭酸濃度(mol/L)", "全炭酸", "mol/L",
     "TOTAL_CARBONATE", "total carbonate"},
    {InputField::TotalCalcium, BoxName::Text3, "Label4", "全Ca濃度(mol/L)", "全Ca", "mol/L",
     "TOTAL_CALCIUM", "total calcium"},
    {InputField::PhMin, BoxName::Text4, "Label5", "pH(計算最小値)", "pH", "", "PH_MIN",
     "lowest pH"},
    {InputField::PhMax, BoxName::Text5, "Label6", "pH(計算最大値)", "pH", "", "PH_MAX",
     "highest pH"},
    {InputField::PhStep, BoxName::Text6, "Label7", "刻みpH", "刻み", "", "PH_STEP", "pH step"},
}};

inline constexpr std::size_t kInputCount = kInputs.size();

// Where an input stands in kInputs, and so among the boxes and arguments.
constexpr std::size_t InputIndex(InputField field) { return static_cast<std::size_t>(field); }

constexpr const InputDescription& InputOf(InputField field) { return kInputs[InputIndex(field)]; }

static_assert(
    [] {
      for (std::size_t i = 0; i < kInputCount; ++i) {
        if (InputIndex(kInputs[i].field) != i || BoxIndex(kInputs[i].box) != i) return false;
      }
      return true;
    }(),
    "kInputs stands in the order of InputField and of the input boxes");

}  // namespace dorvex
