// The mobile version of each page: the body the mobile page editor rendered
// (kept in tempmobile/) set into the template's mobile page, written next to
// the desktop page as "i_" + its file name.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;
class TWebTemplate;

// Where one mobile page goes and what it is.
struct MobilePageTarget {
  std::string webFolderPath;   // the project's web/ + the page folder
  std::string mobileFileName;  // "i_" + the page's file name
  bool isRoot = false;         // the page folder is empty
  int charset = -1;            // the page's charset id, -1 for UTF-8
  std::string language, folder, category, linkFileName;
  int pageType = 0;
  int pageId = 0;
};

// Writes a mobile page; an unchanged page keeps its file. False when the
// write failed twice.
bool SaveMobilePageFile(const std::string& file, const std::string& page);

// The target of the record Pages stands on.
MobilePageTarget MobilePageTargetOf(const TWebIni& settings, Dataset& pages);

// The finished mobile page from the rendered Body; Engine's dataset stands
// on the page's record.
std::string AssembleMobilePage(TWebTemplate& engine, const MobilePageTarget& target, std::string body);

// Every record of Engine's dataset (in its order) whose mobile page is not
// switched off and that has a tempmobile copy gets its mobile page; an
// unchanged page keeps its file. A page that cannot be written is named and
// MOBILENEEDFB is set, so the next build tries again.
void RenderMobilePages(TWebTemplate& engine, bool showProgress);
// The same over a snapshot of the open project's page table.
void RenderMobilePages();

}  // namespace vlm
