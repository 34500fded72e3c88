// The settings of the special page the settings tab shows: the page's block
// read into control values and pending texts, the change flag, and saving
// back, keys the tab does not manage left as they are and in place.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "specialpages/core/settings_panel/setting_rows.h"

namespace vlm {
class PageSettingsStore;
}

namespace vlm::sp_panel {

// The page a load is for.
struct PanelPage {
  int pageType = 0;
  int pageId = -1;  // -1 before the first load, so any page loads
  int charset = 0;
  int languageIndex = 0;  // 1-based; 0 when the language is not found
  std::string folder;     // "" for the site root
  std::string file;
  int ownerPageId = 0;  // the blog or photoblog owning a view page
};

// What the panel needs of the open project.
struct PanelContext {
  PageSettingsStore* store = nullptr;
  std::string projectFolder;  // where changedsubs.txt lives
  std::string notifyDefault;  // the project's notification address
  std::string senderDefault;  // the project's sender address
  bool mysql = false;         // the site keeps its data in a database
  // The project keeps a valid address as its default.
  std::function<void(const std::string&)> offerNotify, offerSender;
  // The address of the record with this W_ID as seen from the page; "" for none.
  std::function<std::string(int)> pageUrlById;
  // Marks the current page record changed, so the next build regenerates it.
  std::function<void()> markPageChanged;
};

// The open project's context: its store, defaults and page table.
PanelContext OpenProjectPanelContext();

class PanelState {
 public:
  explicit PanelState(std::function<PanelContext()> context = OpenProjectPanelContext);

  void Load(const PanelPage& page);
  // Writes the controls and pending texts into the page's block, records a
  // view page's owner for the next build and reloads. Throws the store's
  // errors with Changed and the values kept.
  void Save();
  void MarkChanged();

  // The value of the first line "Key=..." (exact case), or Default. Without
  // Raw (addresses): an empty or placeholder value gives Default and marks
  // the page changed, unless Default is the placeholder itself.
  std::string ReadValue(std::string_view key, std::string_view defaultValue, bool raw);

  const PanelPage& Page() const { return page_; }
  const SettingsPage* Shown() const { return shown_; }
  bool Changed() const { return changed_; }
  bool Loading() const { return loading_; }
  const std::string& ProjectFolder() const { return context_.projectFolder; }
  // The page's block as loaded.
  std::string LoadedBlock() const;
  bool MySql() const { return context_.mysql; }
  // A shop or catalog linked to another page (Linked: its id, "" or "not
  // linked" for none) takes that page's data fields, else its own.
  void LinkListerFields(const std::string& linked);

  // Control values by objectName: switches "TRUE"/"FALSE", numbers and
  // limits in decimal, item lists their position (from 0) or text, texts
  // and addresses as shown (UTF-8).
  std::map<std::string, std::string, std::less<>> values;
  // Texts editors change, by key, in stored form.
  std::map<std::string, std::string, std::less<>> pending;
  // The label lists, empty until the labels editor changed them.
  std::string pageLabels, userLabels;

 private:
  void LoadRow(const SettingRow& row);
  // A shop's or catalog's data fields: the linked page's, else its own or the kind's default.
  std::string ListerFieldsOf(const std::string& own, const std::string& linked);
  std::string SavedValue(const SettingRow& row, const std::string& calendarStyle) const;
  void RecordChangedSub() const;

  std::function<PanelContext()> contextOf_;
  PanelContext context_;
  PanelPage page_;
  const SettingsPage* shown_ = nullptr;
  std::vector<std::string> lines_;
  bool changed_ = false;
  bool loading_ = false;
};

// The name a row's value is kept under: its control's, or its key for a
// value without a control.
std::string ValueName(const SettingRow& row);

// Whether the address looks unset: the placeholder (any case), or no "@" or ".".
bool AddressLooksUnset(std::string_view address);

// KEY=value replacing the first line of the key (exact case), or appended.
void SetSettingLine(std::vector<std::string>& lines, std::string_view key, std::string_view value);

// Limit combos: 0 is "No Limit"; any text that is no number reads as 0.
std::string LimitText(int value);
int LimitValue(std::string_view comboText);

}  // namespace vlm::sp_panel
