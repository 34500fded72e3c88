// A copy of the sample site opened in this process as the program opens it,
// with one special page made by New Page from one of its layouts. The page's
// settings are saved through the settings tab's own state and the page is
// built again by the program's Build, which regenerates only the changed
// page; the built site is served by PHP's built-in server while the test
// changes it, so one served site serves every setting of the kind.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/testing/program_home.h"
#include "platform/testing/mariadb_server.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "platform/testing/temp_folder.h"
#include "specialpages/core/settings_panel/panel_state.h"
#include "tools/common/headless_build.h"

namespace vlm::testing {

struct EffectPage {
  int pageType = 0;
  std::string layout;  // a layout of the program's install/wizard/, as New Page offers it
  bool mysql = false;  // the project keeps its data in MySQL
  // Controls of the tab set before the first save (by name, as the tab
  // holds them), so settings that act only under a switch are seen acting.
  std::map<std::string, std::string> tabValues = {};
};

class EffectSite {
 public:
  static constexpr const char* kAdminName = "admin";
  static constexpr const char* kAdminPassword = "harbour admin";

  // Copies the sample, opens it, makes the page with New Page, saves its tab
  // unchanged and builds the whole site once; "" in Failure when all went well.
  explicit EffectSite(const EffectPage& page);
  ~EffectSite();
  EffectSite(const EffectSite&) = delete;
  EffectSite& operator=(const EffectSite&) = delete;

  const std::string& Failure() const { return failure_; }
  int PageId() const { return pageId_; }
  int PageType() const { return page_.pageType; }
  bool UsesDatabase() const { return database_.has_value(); }
  // The address of a page of the site as served ("/en/90.html"), or of its
  // script ("/en/90_blog.php").
  std::string PageUrl(int pageId, bool script) const;

  // The tab loaded with the page's stored settings.
  sp_panel::PanelState LoadTab() const;
  // Saves the tab and builds the changed page; the build's refusal, else "".
  std::string SaveAndBuild(sp_panel::PanelState& tab);

  // Every page's stored settings (a save may write its companions' too),
  // and the project's addresses the tab offers its address settings to; put
  // back as they were.
  struct StoredSettings {
    std::map<int, std::string> blocks;
    std::string notify, sender;
  };
  StoredSettings Settings() const;
  void PutBack(const StoredSettings& settings) const;

  // The files of web/ the build wrote (all but the site's data), by path;
  // with Scripts false those a visitor's browser gets as they are (no PHP).
  std::map<std::string, std::string> BuiltFiles(bool scripts) const;
  // web/ as Files were: files changed since written back, new ones removed.
  void PutBack(const std::map<std::string, std::string>& files) const;
  // The site's data (web/ files a visit may write) kept aside, and put back;
  // the mails sent so far are forgotten either way.
  // Both give what the database said when it refused, else "".
  std::string KeepData();
  std::string RestoreData();

  void Serve();
  SiteBrowser Visitor();
  SiteBrowser Administrator();
  std::string Mails() const;
  std::string Web(const std::string& path = "") const { return work_.path() + "demo/web/" + path; }
  std::string Scratch() const { return work_.path(); }

 private:
  void Open();
  std::string ProjectIni() const;

  EffectPage page_;
  std::optional<MariaDbDatabase> database_;
  StagedProgramHome home_;
  ScopedProgramFolder programFolder_{home_.path()};
  TempFolder work_;
  std::unique_ptr<tools::HeadlessBuildPorts> ports_;
  std::unique_ptr<PhpServer> server_;
  std::vector<std::string> keptTables_;
  int pageId_ = 0;
  int jars_ = 0;
  bool open_ = false;
  std::string failure_;
};

}  // namespace vlm::testing
