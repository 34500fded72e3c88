// A sandbox whose program folder holds the shipped install/ and templates,
// for the tests that make new projects.
#pragma once
#include <string>

#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/testing/program_home.h"
#include "site/core/project/create/new_project.h"
#include "site/testing/project_sandbox.h"

namespace vlm::testing {

struct NewProjectSite : ProjectSandbox {
  NewProjectSite() {
    for (const char* shipped : {"install/", "webtemplates/"})
      CopyFolder(BuiltProgramFolder() + shipped, App() + shipped, false, "*.*");
    app.wizardPageTypes = "Services|Team|Price list|Events|Portfolio|";
  }
  WizardProjectRequest Request(const std::string& name) const {
    return {name, "English", "vandel21", "v5", "My Site", "Home|About|", "default.r01|Default.r00|", "Home|Home|"};
  }
};

}  // namespace vlm::testing
