// A bound project for the page tree and page table event tests: the fixture
// table and settings in a project folder, the data module with its events
// wired, AppState 9, recording ports and an interactive tree controller.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/ports/port_slot.h"
#include "platform/testing/temp_folder.h"
#include "site/core/table/changed_sub_pages.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/page_backup_port.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/table/page_table_events.h"
#include "site/core/project/program_state.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "site/testing/settings_sandbox.h"

namespace vlm::testing {

// Builds a throwaway project and points the process-wide state at it: the current data module,
// web.ini settings, main tree, application state and three ports. PageTreeSite writes the project
// files first, opens and wires the table, opens the settings, then creates the tree; its
// destructor puts the previous values back. The recording ports append what they are told to a
// vector, so a test can read calls back in order. Tests move the primary cursor with Go and read
// other records through cloned cursors, which leave it where it is.
class RecordingBackups final : public PageBackupPort {
 public:
  void BackupPage(int pageId, const std::string& bytes) override { copies.emplace_back(pageId, bytes); }
  std::vector<std::pair<int, std::string>> copies;
};

class RecordingWindow final : public MainWindowPort {
 public:
  void SetPageEditedCaption(const std::string& marker) override { calls.push_back("caption " + marker); }
  void ShowLanguageSettings(int index) override { calls.push_back("language " + std::to_string(index)); }
  void SetEditingMode(int mode, bool) override { calls.push_back("mode " + std::to_string(mode)); }
  void BrowseLoadPage(const std::string&, const std::string& fileName) override {
    calls.push_back("browse " + fileName);
  }
  void ActivateLanguageSettings() override { calls.push_back("language tab"); }
  // The state is joined into one string: hidden and archived without templateHidden gives "flags
  // hidden archived".
  void ShowPageFlagStates(bool hidden, bool templateHidden, bool archived) override {
    calls.push_back(std::string("flags ") + (hidden ? "hidden" : "shown") + (templateHidden ? " nt" : "") +
                    (archived ? " archived" : ""));
  }
  void UpdateTreeActions() override { calls.push_back("tree actions"); }
  // The two unnamed arguments are not recorded, so a test cannot tell calls apart by them.
  void ShowFooterControls(bool footer, bool, bool) override { calls.push_back(footer ? "footer" : "page"); }
  void ShowFileName(const std::string& name) override { calls.push_back("file " + name); }
  void SetEditorHelpContext(int context) override { calls.push_back("help " + std::to_string(context)); }
  void ShowPageBackground(const std::string& look, const std::string&, bool none) override {
    calls.push_back(none ? "no background" : "background " + look);
  }
  std::vector<std::string> calls;
};

class PageTreeSite {
 public:
  // Fixture names the site folder of the fixtures the project is made from.
  explicit PageTreeSite(const std::string& fixturesDir, bool withTemplates = false,
                        const std::string& fixture = "tree-repair") {
    namespace fs = std::filesystem;
    // The folder is joined without a separator, so fixturesDir must end in a slash.
    const std::string fixtures = fixturesDir + fixture + "/";
    sandbox.root.Write("app/data/Site/Web.xml", ReadFileBytes(fixtures + "Web.xml"));
    sandbox.WriteWebIni(ReadFileBytes(fixtures + "web.ini"));
    if (withTemplates)
      fs::copy(fixturesDir + "page-templates/install", sandbox.App() + "install", fs::copy_options::recursive);
    // The setters return what was set before; the destructor hands it back.
    previousDm = setDm(&module);
    module.OpenPageTable(sandbox.Project() + "Web.xml");
    // Wired after the table is open, so the opening itself does not run the events.
    WirePageTableEvents(module);
    settings = sandbox.Open();
    previousIni = SetWebIni(settings.get());
    SetAppState(kProjectBound);
    // This list outlives a site, so ids left by an earlier test in the same process are dropped
    // here.
    ChangedSubPageIds().clear();
    tree = std::make_unique<TWeb_Tree>(view, true);
    previousTree = SetMainWebTree(tree.get());
  }
  ~PageTreeSite() {
    // The global pointer is put back before the tree it points to is destroyed.
    SetMainWebTree(previousTree);
    tree.reset();
    SetAppState(kNoProjectBound);
    SetWebIni(previousIni);
    // Unwired before Close, so that closing the table runs no page events.
    UnwirePageTableEvents(module);
    module.tabWeb.Close();
    setDm(previousDm);
  }

  Dataset& pages() { return module.tabWeb; }
  // Moves the primary cursor to the record (its events run).
  void Go(int pageId) { pages().Locate("W_ID", Value(std::int64_t{pageId})); }
  int CurrentId() { return pages().FieldByName("W_ID").AsInteger(); }
  // A column of a record as text, read through a separate cursor; "null"
  // for a null value, "missing" for a missing record.
  std::string Text(int pageId, const char* column) {
    // The clone has its own position, so a lookup in the middle of a test does not disturb
    // CurrentId.
    Dataset look;
    look.CloneCursor(module.tabWeb);
    if (!look.Locate("W_ID", Value(std::int64_t{pageId}))) return "missing";
    Field field = look.FieldByName(column);
    return field.IsNull() ? "null" : field.AsString();
  }
  // Asks for W_ID itself, so a record with nulls in other columns still counts as existing.
  bool Exists(int pageId) { return Text(pageId, "W_ID") != "missing"; }
  // W_ID → W_CHANGED of every record.
  std::map<int, std::string> ChangedFlags() {
    std::map<int, std::string> flags;
    Dataset look;
    look.CloneCursor(module.tabWeb);
    for (look.First(); !look.Eof(); look.Next()) {
      Field field = look.FieldByName("W_CHANGED");
      flags[look.FieldByName("W_ID").AsInteger()] = field.IsNull() ? "null" : field.AsString();
    }
    return flags;
  }

  // Declared first and so destroyed last: the module and settings opened from this folder go
  // before it.
  SettingsSandbox sandbox;
  Tdm module;
  std::unique_ptr<TWebIni> settings;
  RecordingBackups backups;
  // Each scope follows the port object it refers to, so it is destroyed before that object. All
  // three are in place before the constructor body opens the table.
  ScopedPort<PageBackupPort> backupScope{setPageBackupPort, backups};
  RecordingWindow window;
  ScopedPort<MainWindowPort> windowScope{setMainWindowPort, window};
  InMemoryPageSettingsStore pageSettings;
  ScopedPort<PageSettingsStore> settingsScope{setPageSettingsStore, pageSettings};
  PageTree view;
  std::unique_ptr<TWeb_Tree> tree;

 private:
  // Not owned; kept for the destructor to restore.
  Tdm* previousDm = nullptr;
  TWebIni* previousIni = nullptr;
  TWeb_Tree* previousTree = nullptr;
};

}  // namespace vlm::testing
