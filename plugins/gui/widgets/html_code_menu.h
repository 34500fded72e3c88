// The Html button's menu: the user's HTML code presets, then the shipped
// ones; a chosen preset goes into the page as an HTML code object.
#pragma once

namespace vlm {

class MainWindow;

void InstallHtmlCodeMenu(MainWindow& window);

}  // namespace vlm
