#include "ui/qt_window/accessible_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QString>

#include "ui/qt_window/find_control.h"

namespace dorvex {
namespace {

struct BoxLabel {
  const char* box;
  const char* label;
  const char* unitLabel;  // the label with the unit of a display box, else null
};

// Each box and the label that names it in the window.
constexpr BoxLabel kBoxLabels[] = {
    {"Text1", "Label1", nullptr},   {"Text2", "Label2", nullptr},   {"Text3", "Label4", nullptr},
    {"Text4", "Label5", nullptr},   {"Text5", "Label6", nullptr},   {"Text6", "Label7", nullptr},
    {"Text7", "Label2", "Label10"}, {"Text8", "Label4", "Label11"},
};

// "全炭酸濃度(mol/L)" with the unit "(mg-C/L)" names the display box
// "全炭酸濃度(mg-C/L)": the quantity of the input, in the display's unit.
QString DisplayName(const QString& inputCaption, const QString& unit) {
  return inputCaption.left(inputCaption.indexOf(QLatin1Char('('))) + unit;
}

}  // namespace

void NameForAssistiveTechnologies(QWidget& window) {
  for (const BoxLabel& pair : kBoxLabels) {
    auto& box = FindControl<QLineEdit>(window, pair.box);
    const QString caption = FindControl<QLabel>(window, pair.label).text();
    if (pair.unitLabel) {
      auto& unit = FindControl<QLabel>(window, pair.unitLabel);
      box.setAccessibleName(DisplayName(caption, unit.text()));
      unit.setBuddy(&box);
    } else {
      box.setAccessibleName(caption);
      FindControl<QLabel>(window, pair.label).setBuddy(&box);
    }
  }
  auto& list = FindControl<QListView>(window, "List1");
  list.setAccessibleName(QStringLiteral("計算結果"));
  list.setAccessibleDescription(FindControl<QLabel>(window, "Label8").text().simplified() +
                                QLatin1Char(' ') + FindControl<QLabel>(window, "Label9").text());
}

}  // namespace dorvex
