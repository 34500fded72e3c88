// The Widgets button of the Page content ribbon group: one entry per widget
// kind, each inserting a new widget at the page editor's caret.
#pragma once

namespace vlm {

class MainWindow;

void InstallWidgetMenu(MainWindow& window);

}  // namespace vlm
