// What the site model asks of the main window without knowing it: the shell
// installs its implementation; the headless default does nothing.
#pragma once
#include <string>

namespace vlm {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  // Makes the ribbon page with this caption the active one.
  virtual void ShowRibbonPage(const std::string& caption);
};

MainWindowPort& mainWindowPort();
MainWindowPort* setMainWindowPort(MainWindowPort* port);

// Tells the user that the site address is not set and turns the ribbon to
// the project settings.
void ShowSiteUrlMissing();

}  // namespace vlm
