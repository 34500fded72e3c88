// Binding a project to the main window: the site model's binding (table,
// repair, module, tree), then the window's steps: the page area and the
// tree panel laid out, the neutral page, the first language's first page
// selected, the menus shown for the bound state. Unbinding reverses them.
#pragma once
#include "site/core/project/open/project_binder.h"

namespace vlm {

class MainWindow;
class ShellPageView;

class ShellBinder : public ProjectBinder {
 public:
  ShellBinder(MainWindow& window, ShellPageView& pageView) : window_(window), pageView_(pageView) {}
  void BindProject(TProject& project) override;
  void UnbindProject(TProject& project) override;

 private:
  MainWindow& window_;
  ShellPageView& pageView_;
};

// The minimum and default width of the page tree panel.
inline constexpr int kMinTreeWidth = 100;

}  // namespace vlm
