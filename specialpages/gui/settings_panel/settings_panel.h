// The special page settings tab: one ribbon page per kind of special page,
// built from the kinds' rows, lent to the main window's ribbon while a page
// of its kind is current. It loads the page's settings when another page
// becomes current and writes them back when they are flushed.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <string>

#include "specialpages/core/settings_panel/panel_state.h"

class QComboBox;
class QFrame;
class QToolButton;
class QWidget;

namespace vlm::sp_panel {

class MailEditorPopup;
class OfflineMediaPopup;

// Where the tab is shown: the main window's ribbon.
class SettingsTabHost {
 public:
  virtual ~SettingsTabHost() = default;
  // Puts the page into the ribbon at index 2 under the caption.
  virtual void LendPage(QWidget* page, const QString& caption) = 0;
  // Takes the page out of the ribbon; nothing when it is not there.
  virtual void TakePage(QWidget* page) = 0;
};

class SettingsPanel : public QObject {
  Q_OBJECT

 public:
  explicit SettingsPanel(SettingsTabHost& host, QWidget* window,
                         std::function<PanelContext()> context = OpenProjectPanelContext);
  ~SettingsPanel() override;

  void LoadSettings(const PanelPage& page);
  // Lends the kind's page to the ribbon and takes the others back.
  void ShowPages(int pageType);
  // Writes the settings; false when the store refused them (said in a
  // message box; the values and Changed stay).
  bool SaveSettings();
  // Saves and takes every page back from the ribbon.
  void Close();

  PanelState& State() { return state_; }
  // The ribbon page of the kind's tab ("advpage_calendar").
  QWidget* Page(const QString& objectName) const;
  OfflineMediaPopup* OfflineMedia() const { return offlineMedia_; }

 private:
  void BuildPages();
  QWidget* BuildPage(const SettingsPage& page);
  void Fill();
  void Collect();
  void ControlChanged();
  void RunCommand(const SettingRow& row, QToolButton* button);
  void OpenMailEditor(int mailKind, QWidget* below);
  void EditLabels();
  void EditLayout();
  void EditDataFieldsOfPage();
  void OpenOfflineMedia(QWidget* below);
  void LinkListerFields(QComboBox* linked);
  // New Page added a view: "Linked to" lists the views of the page selected
  // in the page tree and takes the first.
  void RefillLinkedViews();
  // Another writer changed the page's block: the tab shows what it holds now.
  void ReloadAfterWrite(int pageId);
  void ApplyRules();
  void ApplyProjectRules(QWidget* page);
  void ShowPopup(QFrame* popup, QWidget* below);

  SettingsTabHost& host_;
  QWidget* window_;
  QWidget* holder_;  // keeps the pages while they are not lent
  std::map<QString, QWidget*> pages_;
  QPointer<QWidget> lent_;  // the page the ribbon shows; gone with the window
  MailEditorPopup* mailEditor_ = nullptr;
  OfflineMediaPopup* offlineMedia_ = nullptr;
  PanelState state_;
  bool filling_ = false;
  bool saving_ = false;
};

}  // namespace vlm::sp_panel
