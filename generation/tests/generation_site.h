// The two-language fixture site opened headless over the fixture program
// folder (shared template fallbacks, login template, timeline), for one test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/dataset/dataset.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/testing/project_sandbox.h"

namespace vlm::testing {

class GenerationSite : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy(FixturePath(VLM_FIXTURES_DIR, "program"), box.App(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    project = box.Projects() + "Site/";
    fs::copy(FixturePath(VLM_FIXTURES_DIR, "site-2lang"), project, fs::copy_options::recursive);
    ASSERT_EQ(OpenProject(box.Projects(), "Site", false, false), 127);
  }

  TWebIni& Settings() { return *Project()->settings; }
  // Record PageId of the page table with the columns set as given; the
  // table stays on it.
  Dataset& EditPage(int pageId, const std::vector<std::pair<std::string, Value>>& values) {
    Dataset& pages = dm().tabWeb;
    EXPECT_TRUE(pages.Locate("W_ID", {Value(pageId)}));
    pages.Edit();
    for (const auto& [column, value] : values) pages.FieldByName(column).SetValue(value);
    pages.Post();
    return pages;
  }
  // A new level-0 page of the English "Main" menu at the end of the table.
  void AddPage(int pageId, const std::string& menuName) {
    Dataset& pages = dm().tabWeb;
    pages.Append();
    for (const auto& [column, value] :
         std::vector<std::pair<std::string, Value>>{{"W_ID", Value(pageId)},
                                                    {"W_INDEX", Value(pageId)},
                                                    {"W_PAGETYPE", Value(0)},
                                                    {"W_LANGUAGE", Value(std::string("English"))},
                                                    {"W_CATEGORY", Value(std::string("Main"))},
                                                    {"W_MENULEVEL", Value(0)},
                                                    {"W_MENUNAME", Value(menuName)},
                                                    {"W_MENUIMAGE", Value(std::string("documents"))}})
      pages.FieldByName(column).SetValue(value);
    pages.Post();
  }
  std::string Shared() const { return box.App() + "webtemplates/___shared/"; }

  ProjectSandbox box;
  std::string project;  // the open project's folder
};

}  // namespace vlm::testing
