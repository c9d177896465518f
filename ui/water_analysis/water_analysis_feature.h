#pragma once

namespace dorvex {

struct WindowFeatureHost;

// Shows the list menu's 水質分析… and opens through it a water-analysis
// window, beside the main window and independent of it.
void InstallWaterAnalysis(const WindowFeatureHost& host);

}  // namespace dorvex
