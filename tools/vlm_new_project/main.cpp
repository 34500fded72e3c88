// vlm-new-project NAME [LANGUAGE]
// Makes a new project in the projects folder as the quick New Project dialog
// does: the default template, one home page, the language (English when not
// given). Exit 0 when made, 1 when refused or failed.
#include <exception>
#include <iostream>
#include <string>

#include "program/core/build_time_services.h"
#include "site/core/project/create/install_template.h"
#include "site/core/project/create/new_project.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/manage/projects_folder.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: vlm-new-project NAME [LANGUAGE]\n";
    return 2;
  }
  std::string language = argc == 3 ? argv[2] : "";
  const std::string refused = vlm::CheckQuickProject(vlm::ProjectsFolder(), argv[1], language);
  if (!refused.empty()) {
    std::cerr << "vlm-new-project: " << refused << "\n";
    return 1;
  }
  const vlm::BuildTimeServices services;  // the program's, as its New Project runs with them
  try {
    const vlm::NewProjectOutcome outcome =
        vlm::CreateWizardProject({argv[1], language, vlm::kDefaultTemplate, vlm::kDefaultTemplateStyle, argv[1],
                                  "Home|", "Default.r01|", "Home|"});
    if (outcome.code != vlm::kOpenOk) {
      std::cerr << "vlm-new-project: " << outcome.message << "\n";
      return 1;
    }
    vlm::CloseProject();
  } catch (const std::exception& error) {
    std::cerr << "vlm-new-project: " << error.what() << "\n";
    return 1;
  }
  std::cout << vlm::ProjectsFolder() << vlm::ProjectFolderNameOf(argv[1]) << "\n";
  return 0;
}
