// The settings of a sandbox project for menu tests; the test writes its
// template.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "platform/dataset/dataset.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/settings_sandbox.h"

namespace vlm::testing {

// A sandbox project with default settings; the test writes its template.
class MenuProject {
 public:
  MenuProject() {
    box.WriteWebIni("");
    settings = box.Open();
  }
  std::string TemplateFolder() const { return settings->projectTemplateFolder; }
  void WriteSiteIni(const std::string& text) const {
    box.root.Write(TemplateFolder().substr(box.root.path().size()) + "site.ini", text);
  }

  SettingsSandbox box;
  std::unique_ptr<TWebIni> settings;
};

// A menu test over a sandbox project whose template is one of fixtures/menus/.
class MenuTest : public ::testing::Test {
 protected:
  void UseTemplate(const std::string& name) {
    namespace fs = std::filesystem;
    fs::create_directories(project.TemplateFolder());
    fs::copy(std::string(VLM_FIXTURES_DIR) + "menus/" + name, project.TemplateFolder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  // Blocks of template_user/user.ini, which win over the template's.
  void WriteUserIni(const std::string& text) {
    project.box.root.Write(project.settings->userTemplateFolder.substr(project.box.root.path().size()) + "user.ini",
                           text);
  }
  std::string MenuFolder() const { return project.box.Project() + "tempmenus/English/"; }
  std::string Read(const std::string& file) const { return LoadTextFile(MenuFolder() + file); }

  MenuProject project;
  TWebIni& settings = *project.settings;
  Dataset pages;
};

// How often Part occurs in Text.
inline int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace vlm::testing
