// The Widgets button of the Page content ribbon group: one entry per widget
// kind, each inserting a new widget at the page editor's caret. The mini
// editor's Widgets button offers the same entries for its own editor.
#pragma once
#include <functional>

class QMenu;

namespace vlm {

namespace editor {
class IEditor;
}
class MainWindow;

void InstallWidgetMenu(MainWindow& window);

// One entry per widget kind; each inserts into the editor Target answers
// (none: nothing), while a project is open. While NoLayers answers true (an
// editable area, or the content of a randomizer or hidden layer being
// edited) the menu offers no randomizer and no hidden layer: they cannot
// hold one another.
void AddWidgetEntries(QMenu& menu, std::function<editor::IEditor*()> target,
                      std::function<bool()> noLayers = [] { return false; });

}  // namespace vlm
