// The picture and slideshow preset menus of the editing ribbon: each entry
// opens the images wizard with its preset.
#pragma once

namespace vlm {

class MainWindow;

void InstallImagesRibbon(MainWindow& window);

}  // namespace vlm
