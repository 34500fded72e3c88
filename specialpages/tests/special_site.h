// A project holding one page of every special kind (fixtures/special/), its
// settings open and its page table bound as the site model's tests bind
// theirs, in a program folder of its own whose shared templates a test
// writes, or copies from the shipped ones.
#pragma once
#include <filesystem>
#include <string>

#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "site/tests/shop_site.h"
#include "specialpages/core/admin/site_library.h"
#include "specialpages/core/generators/special_page_generators.h"

namespace vlm::testing {

class SpecialSite : public ShopSite {
 public:
  explicit SpecialSite(const std::string& extraSettings = "") : ShopSite(extraSettings, "special") {}

  // The shipped shared templates and engines into this program folder, and
  // the site's shared PHP, which every build installs, into the site.
  void UseShippedTemplates() const {
    std::filesystem::create_directories(sandbox.App() + "webtemplates");
    std::filesystem::copy(std::string(VLM_PROGRAM_DATA_DIR) + "webtemplates/___shared",
                          sandbox.App() + "webtemplates/___shared", std::filesystem::copy_options::recursive);
    InstallSiteLibrary(sandbox.App() + "webtemplates/___shared/", Web("documents/"));
  }
  std::string WriteShared(const std::string& name, const std::string& text) const {
    return sandbox.root.Write("app/webtemplates/___shared/" + name, text);
  }
  void Generate(int id) {
    Dataset& page = Page(id);
    GenerateSpecialPageScripts(page, page.FieldByName("W_PAGETYPE").AsInteger());
  }

  std::string Web(const std::string& name = "") const { return sandbox.Project() + "web/" + name; }
  std::string ReadWeb(const std::string& name) const { return ReadFileBytes(Web(name)); }
  bool HasWeb(const std::string& name) const { return std::filesystem::exists(Web(name)); }
  // "" when php -l accepts the site file, else what it said.
  std::string LintErrors(const std::string& name) const {
    const CommandResult lint = RunCommand("php -l '" + Web(name) + "'");
    return lint.exitCode == 0 ? "" : lint.output;
  }
};

}  // namespace vlm::testing
