// The writes of the language, menu and project panels of the ribbon: the
// panels are built and filled elsewhere; this binds their controls, found by
// object name, to the ribbon's core commands. Binding twice binds once, and
// a control that is not there is left out.
#pragma once
#include <QObject>

class QWidget;

namespace vlm {

class MainWindow;

class SettingsPanelBinder : public QObject {
  Q_OBJECT
 public:
  explicit SettingsPanelBinder(MainWindow& window);
  // Connects every control found in the window that is not connected yet.
  void Bind();
  // The language the Language Settings page shows (a field number; below 1 none).
  int ShownLanguage() const;
  // Applies the site name and slogan when they were edited and not applied.
  void ApplyPendingSiteName();

 private:
  // The Apply buttons and the label editors' menu the panels do not have.
  void AddApplyControls();
  void BindLanguageControls();
  void BindEncodingControls();
  void BindLabelEditors();
  void BindMenuSettings();
  void BindProjectControls();
  void ApplySiteNameEdits();
  void ApplyMenuSettingsFromPanel();
  void ShowMenuApply(bool submenu);
  template <class T>
  T* Control(const char* objectName);

  MainWindow& window_;
};

}  // namespace vlm
