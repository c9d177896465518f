#include "ui/main_window/accessible_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QString>

#include "run/input_table.h"
#include "ui/main_window/find_control.h"

namespace dorvex {
namespace {

// A display box, the input whose quantity it shows and the label of its unit.
struct DisplayLabel {
  BoxName box;
  InputField input;
  const char* unitLabel;
};

constexpr DisplayLabel kDisplayLabels[] = {
    {BoxName::Text7, InputField::TotalCarbonate, "Label10"},
    {BoxName::Text8, InputField::TotalCalcium, "Label11"},
};

// "全炭酸濃度(mol/L)" with the unit "(mg-C/L)" names the display box
// "全炭酸濃度(mg-C/L)": the quantity of the input, in the display's unit.
QString DisplayName(const QString& inputCaption, const QString& unit) {
  return inputCaption.left(inputCaption.indexOf(QLatin1Char('('))) + unit;
}

}  // namespace

void NameForAssistiveTechnologies(QWidget& window) {
  const auto label = [&](InputField field) -> QLabel& {
    return FindControl<QLabel>(window, InputOf(field).label);
  };
  for (const InputDescription& input : kInputs) {
    auto& box = FindControl<QLineEdit>(window, BoxControlName(input.box));
    box.setAccessibleName(label(input.field).text());
    label(input.field).setBuddy(&box);
  }
  for (const DisplayLabel& display : kDisplayLabels) {
    auto& box = FindControl<QLineEdit>(window, BoxControlName(display.box));
    auto& unit = FindControl<QLabel>(window, display.unitLabel);
    box.setAccessibleName(DisplayName(label(display.input).text(), unit.text()));
    unit.setBuddy(&box);
  }
  auto& list = FindControl<QListView>(window, "List1");
  list.setAccessibleName(QStringLiteral("計算結果"));
  list.setAccessibleDescription(FindControl<QLabel>(window, "Label8").text().simplified() +
                                QLatin1Char(' ') + FindControl<QLabel>(window, "Label9").text());
}

}  // namespace dorvex
