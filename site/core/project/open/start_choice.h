// What the start dialog shows and answers, kept apart from its widgets: the
// project list with its preselection, the recent-project labels (also used
// by the main window's recent menu) and the text above the list.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The sample project that comes with the program; preselected for a new user.
inline constexpr const char* kSampleProjectName = "Demo Personal Site";
inline constexpr const char* kAnswerNewProject = "NIL999";
inline constexpr const char* kAnswerClosed = "NILCLOSE";

// The recent projects before the open one, newest first: fields n-1, n-2 and
// n-3 of LASTUSED (n fields, the open project last); none for one field.
std::vector<std::string> RecentProjectLabels(const std::string& lastUsed);

struct StartDialogModel {
  std::vector<std::string> projects;  // sorted project references
  std::vector<std::string> recent;    // RecentProjectLabels
  int selected = -1;                  // into projects; -1 when none
  std::string intro;                  // the text above the list
  bool createNew = false;             // "Create New Project " preset
  bool existingEnabled = true;        // "Existing Project " can be chosen
};

// The start dialog for `name` in `folder` (name "NIL999": no project asked
// for), `notAccessible` when that project could not be opened.
StartDialogModel BuildStartDialogModel(const std::string& projectsFolder, const std::string& folder,
                                       const std::string& name, bool notAccessible, const std::string& lastUsed);

// "Ok": "NIL999" for a new project, else the selected reference; "NILCLOSE"
// when nothing is selected.
std::string StartDialogAnswer(const StartDialogModel& model, bool createNew, int selected);

}  // namespace vlm
