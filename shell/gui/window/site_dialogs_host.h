// The site model's panels and dialogs in the main window: the language,
// menu options and project options panels go into their ribbon pages, and
// the window gets the commands that open Template Settings, Application
// Options, New Page and Live Pages.
#pragma once

namespace vlm {

class MainWindow;

void InstallSiteDialogs(MainWindow& window);

}  // namespace vlm
