#include "ui/real_water/real_water_feature.h"

#include <QAction>
#include <QLineEdit>
#include <QWidget>

#include "ui/commands/window_view.h"
#include "ui/real_water/real_water_window.h"
#include "ui/result_list_view/result_list_view.h"
#include "ui/window_feature/window_feature.h"

namespace dorvex {
namespace {

// Prefilled from the boxes as typed, so that the window reads them in the
// same number settings.
void OpenRealWater(QWidget& window, const WindowView& boxes) {
  const auto text = [&boxes](BoxName box) { return QString::fromStdString(boxes.BoxText(box)); };
  auto* realWater = new RealWaterWindow({.ksp = text(BoxName::Text1),
                                         .totalCarbonate = text(BoxName::Text2),
                                         .totalCalcium = text(BoxName::Text3),
                                         .phMin = text(BoxName::Text4),
                                         .phMax = text(BoxName::Text5),
                                         .phStep = text(BoxName::Text6)},
                                        &window);
  // The default model's curve follows the Ksp the main window has now.
  if (const auto* ksp = window.findChild<QLineEdit*>(QStringLiteral("Text1"))) {
    QObject::connect(ksp, &QLineEdit::textChanged, realWater, &RealWaterWindow::SetKsp);
  }
  realWater->show();
}

}  // namespace

void InstallRealWater(const WindowFeatureHost& host) {
  QAction& open = host.list.RealWaterAction();
  open.setVisible(true);
  open.setShortcutContext(Qt::WindowShortcut);
  host.window.addAction(&open);
  QObject::connect(&open, &QAction::triggered, &host.window,
                   [&window = host.window, &boxes = host.boxes] { OpenRealWater(window, boxes); });
}

}  // namespace dorvex
