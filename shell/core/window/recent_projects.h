// The recent-projects entries of the ribbon's application menu, from the
// application setting LASTUSED (a field list of project references, folder
// and name, the open project last).
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct RecentEntry {
  std::string title;      // the name part
  std::string reference;  // the whole field, shown as hint
};

// Fields count-1 down to 1: newest first, the open project left out.
std::vector<RecentEntry> RecentEntries(const std::string& lastUsed);

struct ProjectLocation {
  std::string folder;  // ends with "/"
  std::string name;
};
// A reference without a folder lies in the projects folder.
ProjectLocation SplitProjectReference(const std::string& reference, const std::string& projectsFolder);

// Opens a recent project unless it is the open one: the project switch of
// the site model (ProjectStage 2 while it runs, 1 afterwards), which
// reopens the previous project when the chosen one fails. Returns the open
// result, 127 when nothing had to be done.
int OpenRecentProject(const std::string& reference);

}  // namespace vlm
