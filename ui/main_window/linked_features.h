#pragma once

namespace dorvex {

struct WindowFeatureHost;

// Installs every feature this build links, each through its own install
// function. CMake writes the definition (linked_features.cpp.in) from the
// features declared with dorvex_add_window_feature, so that no code of the
// window asks which of them the build has.
void InstallLinkedFeatures(const WindowFeatureHost& host);

}  // namespace dorvex
