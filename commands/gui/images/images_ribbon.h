// The picture and slideshow preset menus of the editing ribbon: each entry
// opens the images wizard with its preset.
#pragma once
#include <functional>

class QMenu;
class QWidget;

namespace vlm {

class MainWindow;
namespace editor {
class IEditor;
}

void InstallImagesRibbon(MainWindow& window);

// The same menu for another editor (a mini editor): Target gives the editor
// an entry inserts into (none: nothing happens), After runs once it did.
QMenu* ImagesPresetMenuFor(QWidget* parent, bool slideshows, std::function<editor::IEditor*()> target,
                           std::function<void()> after);

}  // namespace vlm
