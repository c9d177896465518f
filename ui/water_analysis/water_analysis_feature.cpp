/*
 * Adds a 水質分析… item, with no shortcut, to the list menu's other-windows section; each time it is
 * triggered, it creates and shows a new WaterAnalysisWindow parented to the host window.
 */
#include "ui/water_analysis/water_analysis_feature.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "ui/water_analysis/water_analysis_window.h"
#include "ui/window_feature/window_feature.h"

namespace dorvex {

void InstallWaterAnalysis(const WindowFeatureHost& host) {
  QAction& open =
      AddMenuItem(host, ListMenuSection::OtherWindows, QStringLiteral("水質分析…"), QKeySequence());
  QObject::connect(&open, &QAction::triggered, &host.window, [&window = host.window] {
    auto* analysis = new WaterAnalysisWindow(&window);
    analysis->show();
  });
}

}  // namespace dorvex
