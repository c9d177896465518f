#pragma once

namespace dorvex {

struct WindowFeatureHost;

// Shows the list menu's Excelで保存… and saves the list's runs as a workbook
// through it.
void InstallListWorkbook(const WindowFeatureHost& host);

}  // namespace dorvex
