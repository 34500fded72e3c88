// The special page settings tab in the main window: the panel of the
// special pages lends its kind's ribbon page to the window's ribbon at
// index 2, and the ribbon's special-page services reach the panel.
#pragma once
#include <memory>
#include <string>

class QWidget;

namespace vlm {

class MainWindow;
struct LabelSetRequest;
namespace sp_panel {
class SettingsPanel;
}

class SpecialSettingsTab {
 public:
  explicit SpecialSettingsTab(MainWindow& window);
  ~SpecialSettingsTab();

  // Loads a special page (a plain page loads nothing) and shows its tab.
  void Load(int pageType, int pageId, const std::string& fileName, const std::string& folder, int languageIndex,
            int charset);
  // True when changed settings were written.
  bool Save();
  void Close();

  sp_panel::SettingsPanel& Panel() { return *panel_; }

 private:
  class Host;
  std::unique_ptr<Host> host_;
  std::unique_ptr<sp_panel::SettingsPanel> panel_;
};

// The label editor for the language settings' interface labels, whose
// texts travel as UTF-8.
std::string EditLabelSetInUtf8(const LabelSetRequest& request, QWidget* parent);

}  // namespace vlm
