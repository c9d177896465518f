#pragma once

namespace dorvex {

struct WindowFeatureHost;

// Shows the list menu's 実際の水…, gives its key (Ctrl+Shift+W) to the whole
// main window, and opens through it a real-water window prefilled from the
// main window's boxes.
void InstallRealWater(const WindowFeatureHost& host);

}  // namespace dorvex
