// The fixture site shop/: its page table bound to a data module of its own
// and its web.ini as the open project's settings, in a settings sandbox.
#pragma once
#include <memory>
#include <string>

#include "platform/testing/temp_folder.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/settings_sandbox.h"

namespace vlm::testing {

class ShopSite {
 public:
  // ExtraSettings are web.ini lines (CRLF) added after the fixture's own;
  // Fixture names another site folder of the fixtures.
  explicit ShopSite(const std::string& extraSettings = "", const std::string& fixture = "shop") {
    const std::string fixtures = std::string(VLM_FIXTURES_DIR) + fixture + "/";
    sandbox.WriteWebIni(ReadFileBytes(fixtures + "web.ini") + extraSettings);
    settings = sandbox.Open();
    previousSettings = SetWebIni(settings.get());
    sandbox.root.Write("app/data/Site/Web.xml", ReadFileBytes(fixtures + "Web.xml"));
    module.OpenPageTable(sandbox.Project() + "Web.xml");
    previousModule = setDm(&module);
    previousStore = setPageSettingsStore(&store);
  }
  ~ShopSite() {
    setPageSettingsStore(previousStore);
    setDm(previousModule);
    SetWebIni(previousSettings);
  }
  ShopSite(const ShopSite&) = delete;
  ShopSite& operator=(const ShopSite&) = delete;

  // Moves the page table's current record to the page.
  Dataset& Page(int id) {
    module.tabWeb.Locate("W_ID", Value(id));
    return module.tabWeb;
  }
  int CurrentId() { return module.tabWeb.FieldByName("W_ID").AsInteger(); }

  SettingsSandbox sandbox;
  std::unique_ptr<TWebIni> settings;
  Tdm module;
  InMemoryPageSettingsStore store;

 private:
  TWebIni* previousSettings = nullptr;
  Tdm* previousModule = nullptr;
  PageSettingsStore* previousStore = nullptr;
};

}  // namespace vlm::testing
