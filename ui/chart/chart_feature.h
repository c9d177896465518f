#pragma once

namespace dorvex {

struct WindowFeatureHost;

// Shows the list menu's グラフ… and opens through it a chart window of the
// runs the list's selection touches (ResultListView::RunsToChart).
void InstallChart(const WindowFeatureHost& host);

}  // namespace dorvex
