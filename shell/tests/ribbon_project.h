// The sample project opened and bound with recording build services, for the
// ribbon's command tests: the real page table, settings and operations module.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/dataset/dataset_file.h"
#include "platform/dataset/dataset.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/testing/project_sandbox.h"
#include "site/testing/recording_build_services.h"

namespace vlm::testing {

class RibbonProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = box.MakeProject("demo");
    ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
  }
  void TearDown() override { CloseProject(); }

  // Writes web.ini before the project opens (call from SetUp of a subclass).
  void ReplaceSettings(const std::string& text) {
    box.root.Write(folder.substr(box.root.path().size()) + "web.ini", text);
  }
  static Dataset& Pages() { return dm().tabWeb; }
  static TWebIni& Settings() { return *WebIni(); }
  static void GoTo(int pageId) { ASSERT_TRUE(LocatePage(Pages(), pageId)) << pageId; }
  std::string ReadProjectFile(const std::string& name) const {
    return box.root.Read(folder.substr(box.root.path().size()) + name);
  }
  // A key's value in web.ini as it is on disk.
  std::string ValueOnDisk(const std::string& key) const {
    const std::string text = "\n" + ReadProjectFile("web.ini");
    const std::size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return "<missing>";
    const std::size_t start = at + key.size() + 2;
    return text.substr(start, text.find_first_of("\r\n", start) - start);
  }
  // Saves the page table and opens the saved file into Table.
  static void OpenSavedTable(Dataset& table) {
    EXPECT_TRUE(dm().SavePageTable());
    table.Open(ReadDataSetFile(dm().TableFileName()));
  }

  ProjectSandbox box;
  RecordingBuildServices services;
  std::string folder;
};

}  // namespace vlm::testing
