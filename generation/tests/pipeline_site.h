// The two-language fixture site with the per-page pipeline's template blocks
// (site.ini in the project folder, which overrides the template) and the
// shared captcha script, for one test.
#pragma once
#include <filesystem>
#include <string>

#include "foundation/core/settings/site_ini.h"
#include "generation/tests/generation_site.h"
#include "platform/dataset/dataset.h"
#include "site/core/table/tdm.h"

namespace vlm::testing {

class PipelineSite : public GenerationSite {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    GenerationSite::SetUp();
    const std::string fixtures = FixturePath(VLM_FIXTURES_DIR, "pipeline");
    fs::copy_file(fixtures + "/site.ini", project + "site.ini", fs::copy_options::overwrite_existing);
    fs::copy_file(fixtures + "/shared/captcha.php", Shared() + "captcha.php", fs::copy_options::overwrite_existing);
    fs::create_directories(Shared() + "images");
    fs::copy_file(fixtures + "/shared/cmedium.gif", Shared() + "images/cmedium.gif",
                  fs::copy_options::overwrite_existing);
    ClearSiteIniCache();
  }

  // The live page table on record Id.
  Dataset& Page(int id) {
    Dataset& pages = dm().tabWeb;
    EXPECT_TRUE(pages.Locate("W_ID", Value(id)));
    return pages;
  }
  // Sets text fields of record Id.
  void SetFields(int id, std::initializer_list<std::pair<const char*, std::string>> values) {
    Dataset& pages = Page(id);
    pages.Edit();
    for (const auto& [name, value] : values) pages.FieldByName(name).SetString(value);
    pages.Post();
  }
  std::string Web() const { return project + "web/"; }
};

}  // namespace vlm::testing
