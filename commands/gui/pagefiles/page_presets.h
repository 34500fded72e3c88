// Page layout presets: the current page saved as a preset of its kind in the
// program's install/wizard/ folder, and a preset put into the current page.
#pragma once
#include <string>

class QWidget;

namespace vlm {

// Asks for the preset's name and writes the page's package as name.rNN.
void SavePageAsPreset(QWidget* owner);
// After the user confirms, the preset BaseName of PageType replaces the
// current page's content, scripts and CSS.
void ApplyPageLayout(const std::string& baseName, int pageType);

}  // namespace vlm
