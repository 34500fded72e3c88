// The preset menus of the editing ribbon: the Div button's div box presets
// and the Button button's template button, image-button and CSS button
// presets. Each menu reads its preset files every time it opens, so a preset
// saved from its dialog shows at once.
#pragma once

namespace vlm {

class MainWindow;

void InstallPresetMenus(MainWindow& window);

}  // namespace vlm
