// The "pages" fixture project bound with its tree loaded and an operations
// module over it, for the page, menu and language operations.
#pragma once
#include <memory>

#include "foundation/testing/fakes.h"
#include "foundation/testing/name_prompts.h"
#include "site/core/ports/page_services.h"
#include "site/core/operations/web_module.h"
#include "site/tests/page_tree_site.h"

namespace vlm::testing {

class RecordingGeneration final : public PageGenerationServices {
 public:
  void RenderPage(Dataset& page) override { rendered.push_back(page.FieldByName("W_ID").AsInteger()); }
  void RebuildLanguageMenus(const std::string& language, bool, bool) override { menus.push_back(language); }
  void WriteSiteIndexFiles(const std::string&) override { ++indexWrites; }
  std::vector<int> rendered;
  std::vector<std::string> menus;
  int indexWrites = 0;
};

class PageOperationsSite : public PageTreeSite {
 public:
  PageOperationsSite() : PageTreeSite(VLM_FIXTURES_DIR, true, "pages") {
    tree->LoadFromTable();
    web = std::make_unique<TWeb_Module>(pages(), window, *settings);
  }
  // The tree's page nodes below a node as "text:W_ID" lines.
  static std::string Children(const PageTreeNode* node) {
    std::string out;
    for (const auto& child : node->children) out += child->text + ":" + std::to_string(child->tag) + "\n";
    return out;
  }

  RecordingGeneration generation;
  ScopedPort<PageGenerationServices> generationScope{setPageGenerationServices, generation};
  ScriptedPrompter prompter;
  ScriptedNamePrompter names;
  FakeKeys keys;
  std::unique_ptr<TWeb_Module> web;
};

}  // namespace vlm::testing
