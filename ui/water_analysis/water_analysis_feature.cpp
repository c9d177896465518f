#include "ui/water_analysis/water_analysis_feature.h"

#include <QAction>
#include <QWidget>

#include "ui/result_list_view/result_list_view.h"
#include "ui/water_analysis/water_analysis_window.h"
#include "ui/window_feature/window_feature.h"

namespace dorvex {

void InstallWaterAnalysis(const WindowFeatureHost& host) {
  QAction& open = host.list.WaterAnalysisAction();
  open.setVisible(true);
  QObject::connect(&open, &QAction::triggered, &host.window, [&window = host.window] {
    auto* analysis = new WaterAnalysisWindow(&window);
    analysis->show();
  });
}

}  // namespace dorvex
