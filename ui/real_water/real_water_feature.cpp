#include "ui/real_water/real_water_feature.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QWidget>

#include "ui/commands/window_view.h"
#include "ui/real_water/real_water_window.h"
#include "ui/window_feature/window_feature.h"

namespace dorvex {
namespace {

// Prefilled from the boxes as typed, so that the window reads them in the
// same number settings.
void OpenRealWater(const WindowFeatureHost& host) {
  const WindowView& boxes = host.boxes;
  const auto text = [&boxes](BoxName box) { return QString::fromStdString(boxes.BoxText(box)); };
  auto* realWater = new RealWaterWindow({.ksp = text(BoxName::Text1),
                                         .totalCarbonate = text(BoxName::Text2),
                                         .totalCalcium = text(BoxName::Text3),
                                         .phMin = text(BoxName::Text4),
                                         .phMax = text(BoxName::Text5),
                                         .phStep = text(BoxName::Text6)},
                                        &host.window);
  // The default model's curve follows the Ksp the main window has now.
  QObject::connect(host.inputs[BoxIndex(BoxName::Text1)], &QLineEdit::textChanged, realWater,
                   &RealWaterWindow::SetKsp);
  realWater->show();
}

}  // namespace

void InstallRealWater(const WindowFeatureHost& host) {
  QAction& open = AddMenuItem(host, ListMenuSection::OtherWindows, QStringLiteral("実際の水…"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
  // The host is gone once installed; what it refers to lives as long as the
  // window.
  QObject::connect(&open, &QAction::triggered, &host.window, [host] { OpenRealWater(host); });
}

}  // namespace dorvex
