// A program folder with its settings, a page-table module and a projects
// folder to open projects from, for one test.
#pragma once
#include <memory>
#include <string>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/folders/folders.h"
#include "site/testing/settings_sandbox.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/project/project_values.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/vlm_ini.h"

namespace vlm::testing {

class ProjectSandbox : public SettingsSandbox {
 public:
  ProjectSandbox() : app(App() + "data/vlm.ini") {
    previousApp_ = SetVlmIni(&app);
    previousDm_ = setDm(&data);
    projectValues() = {};
    SetAppState(kNoProjectBound);
  }
  ~ProjectSandbox() {
    FreeProject();
    setDm(previousDm_);
    SetVlmIni(previousApp_);
  }

  std::string Projects() const { return App() + "data/"; }
  // The sample site: a footer (22), the intro (23) and three pages (24 to 26).
  static std::string FixtureTable() { return ReadFileBytes(FixturePath(VLM_SITE_TESTING_DIR, "demo/Web.xml")); }
  // Its settings: one language with footer 22.
  static std::string FixtureSettings() { return ReadFileBytes(FixturePath(VLM_SITE_TESTING_DIR, "demo/web.ini")); }
  // A project in the projects folder (or at `folder`) holding the sample site.
  std::string MakeProject(const std::string& name, const std::string& tableName = "Web.xml",
                          const std::string& folder = "") const {
    const std::string project = (folder.empty() ? Projects() : folder) + name + "/";
    EnsureFolder(project);
    root.Write(project.substr(root.path().size()) + tableName, FixtureTable());
    root.Write(project.substr(root.path().size()) + "web.ini", FixtureSettings());
    return project;
  }
  // The fixture table with only its first `rows` rows, written to `file` in
  // the format its name asks for.
  static void WriteTable(const std::string& file, int rows) {
    TableContents contents = ReadDataSetFile(FixturePath(VLM_SITE_TESTING_DIR, "demo/Web.xml"));
    contents.rows.resize(rows);
    Dataset table;
    table.Open(std::move(contents));
    SaveDataSetFile(table, file);
  }

  TVLMIni app;
  Tdm data;

 private:
  TVLMIni* previousApp_;
  Tdm* previousDm_;
};

}  // namespace vlm::testing
