// Making a new project: the folder name rules, the quick dialog's checks and
// the creation of a project from the wizard's (or the quick dialog's) answers.
#pragma once
#include <string>

namespace vlm {

// The name with each of  " ' * / : < > \ |  replaced by "_"; every other
// character (letters beyond ASCII included) stays.
std::string CleanProjectFolderName(const std::string& name);

// The folder name a typed project name becomes: cleaned and trimmed; empty
// when it cannot be a folder of its own ("", ".", "..", hidden names).
std::string ProjectFolderNameOf(const std::string& name);

// The quick dialog's "Ok": an empty language becomes "English"; returns the
// message that keeps the dialog open, empty when the project may be made.
std::string CheckQuickProject(const std::string& projectsFolder, const std::string& name, std::string& language);

// What the wizard (or the quick dialog) asks for. The three lists are field
// lists of equal length ("Home|About|").
struct WizardProjectRequest {
  std::string projectName, language, templateId, styleId, siteName;
  std::string pageList, layoutList, categoryList;
};

struct NewProjectOutcome {
  int code = 0;               // 127 when the project was made and opened
  std::string message;        // what went wrong, already shown to the user
  int firstPageId = 0;        // the first page created, 0 when none
  bool hasLivePages = false;  // a created page needs the site's PHP back-end
};

// Creates the project in the projects folder, opens it and adds the pages.
// An existing folder, an unusable name or a missing recipe create nothing.
NewProjectOutcome CreateWizardProject(const WizardProjectRequest& request);

}  // namespace vlm
