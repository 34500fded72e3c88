// A program folder with a template store and an open sample project, for the
// template tests; the store's files are written from a few lines of text.
#pragma once
#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "site/core/project/open/open_project.h"
#include "site/testing/project_sandbox.h"
#include "templates/core/store/template_lists.h"

namespace vlm::testing {

class TemplateStoreSandbox : public ProjectSandbox {
 public:
  TemplateStoreSandbox() {
    templateLists() = {};
    ClearSiteIniCache();
  }
  ~TemplateStoreSandbox() { templateLists() = {}; }

  std::string Store() const { return App() + "webtemplates/"; }
  std::string SharedFolder() const { return Store() + "___shared/"; }
  // A style folder in the store with a site.ini (VERSION given) and a textstyles.ini.
  std::string AddStyle(const std::string& templateName, const std::string& styleName, int version = 1) const {
    const std::string folder = Store() + templateName + "/" + styleName + "/";
    root.Write(Rel(folder + "site.ini"), "VERSION=" + std::to_string(version) + "\r\n");
    root.Write(Rel(folder + "textstyles.ini"), "FontSize0=11\r\n");
    return folder;
  }
  void WriteServerList(const std::string& lines) const {
    root.Write(Rel(Store() + "templatesxm_v5.ini"), "header one\r\nheader two\r\nheader three\r\n" + lines);
  }
  // Opens the sample project "demo"; its folder.
  std::string OpenDemo() {
    const std::string folder = MakeProject("demo");
    OpenProject(Projects(), "demo", false, false);
    return folder;
  }
  std::string Rel(const std::string& path) const { return path.substr(root.path().size()); }
};

}  // namespace vlm::testing
