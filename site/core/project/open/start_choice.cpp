/*
 * Works out what the start dialog shows and answers, without touching a widget.
 * BuildStartDialogModel fills the project list, the preselected row and the intro;
 * StartDialogAnswer turns a row number back into a reference, so the dialog must keep the list in
 * the model's order.
 */
#include "site/core/project/open/start_choice.h"

#include <algorithm>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "site/core/project/manage/project_list.h"

namespace vlm {
namespace {

int IndexOf(const std::vector<std::string>& list, const std::string& entry) {
  const auto found = std::find(list.begin(), list.end(), entry);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

std::vector<std::string> RecentProjectLabels(const std::string& lastUsed) {
  std::vector<std::string> labels;
  const int count = CountSeparators(lastUsed);
  if (count <= 1) return labels;
  // For "a|b|c|d|e|" the count is 5; field 5 is the open project, and fields 4, 3 and 2 give d, c,
  // b. "a|b|" gives only a.
  for (int field = count - 1; field >= 1 && field >= count - 3; --field) {
    const std::string reference = GetField(lastUsed, field);
    if (!reference.empty()) labels.push_back(reference);
  }
  return labels;
}

StartDialogModel BuildStartDialogModel(const std::string& projectsFolder, const std::string& folder,
                                       const std::string& name, bool notAccessible, const std::string& lastUsed) {
  StartDialogModel model;
  LoadProjectList(model.projects, false);
  // Sorted before the look-ups below, because selected is a position in this order.
  std::sort(model.projects.begin(), model.projects.end());
  model.recent = RecentProjectLabels(lastUsed);
  const bool asked = name != kAnswerNewProject;
  if (asked) {
    // A project in the projects folder, or without a folder, is looked up by its bare name, any
    // other by its path.
    const bool inProjects = IncludeTrailingSlash(folder) == IncludeTrailingSlash(projectsFolder) || folder.empty();
    model.selected = IndexOf(model.projects, inProjects ? name : IncludeTrailingSlash(folder) + name);
  } else {
    model.selected = IndexOf(model.projects, kSampleProjectName);
  }
  // A project that is accessible but not listed keeps -1, so confirming without a choice answers
  // "NILCLOSE".
  if (model.selected < 0 && !model.projects.empty() && (!asked || notAccessible)) model.selected = 0;
  if (notAccessible)
    model.intro = "Project " + name + " is not accessible. Select another project or create new!";
  else if (asked)
    model.intro = "Open existing project or create new.";
  else
    model.intro =
        "Vellomar comes with example project to show you the power of this program.\n\n"
        "Select example project to explore the possibilities of Vellomar or choose to start with a new project:";
  // With no project to open, only a new one can be chosen.
  model.existingEnabled = !model.projects.empty();
  model.createNew = !model.existingEnabled;
  return model;
}

std::string StartDialogAnswer(const StartDialogModel& model, bool createNew, int selected) {
  if (createNew) return kAnswerNewProject;
  if (selected < 0 || selected >= static_cast<int>(model.projects.size())) return kAnswerClosed;
  return model.projects[static_cast<std::size_t>(selected)];
}

}  // namespace vlm
