// TWebTemplate: the template engine of page generation. One lives for one
// stage two of a build, one menu refresh or one regeneration of the current
// page. It knows where the project's copy of the template lies, how the
// template describes its menus, and holds the frames pages are composed into.
// The frame, menu, style and service operations live in their own files.
#pragma once
#include <string>

#include "generation/core/engine/no_frames_data.h"

namespace vlm {

class Dataset;
class TWebIni;

// What an engine knows besides the settings and the table: plain values, so
// a worker of the build copies them to compose pages of its own.
struct TWebTemplateState {
  TNoFramesData workingFrame;   // the page being composed
  TNoFramesData languageFrame;  // the current language's
  TNoFramesData pageFrame;      // a page's own frame

  int currentId = 0;
  int parentMenuId = 0;  // the level-0 page above the current sub-page
  int currentType = 0;
  std::string pageFile;
  std::string pageFolder;  // "" for the root
  std::string pageBuffer;
  std::string pageCss;
  std::string menuFolder;       // the current language's folder under tempmenus/
  std::string currentLanguage;  // as page records keep it
  std::string startSplitText;
  std::string menuSelectorText;
  std::string projectFolder;  // ends with "/"
  std::string programFolder;
  int templateType = 0;  // TEMPLATE-TYPE of site.ini
  bool progress = false;
  std::string webFolders;  // the site's own web/ subfolders as a field list
  std::string templateFolder;
  std::string userFolder;  // template_user/
  std::string sharedFolder;
  std::string mainMenuName;
  std::string subMenuName;
  std::string mainButtonBlock;
  std::string subButtonBlock;
  std::string subSubButtonBlock;
  std::string mainButtonExtension = ".gif";
  std::string subButtonExtension = ".gif";
};

class TWebTemplate : public TWebTemplateState {
 public:
  // Reads the template's type, menu names and button blocks, and creates the
  // project's web/images/ folder when missing. Look-ups of other pages go
  // through the page table's look-up cursor.
  TWebTemplate(TWebIni& settings, Dataset& dataset, const std::string& projectFolder);
  // A worker's engine: Shared's state over a cursor and a look-up cursor of
  // its own (both over the table Shared works on), so pages composed on
  // several threads move no cursor another thread reads.
  TWebTemplate(const TWebTemplate& shared, Dataset& dataset, Dataset& lookup)
      : TWebTemplateState(shared), settings(shared.settings), dataset(dataset), lookup(lookup) {}
  TWebTemplate(const TWebTemplate&) = delete;
  TWebTemplate& operator=(const TWebTemplate&) = delete;

  // Block Name of the user's user.ini when it has text there, else of the
  // template's site.ini.
  std::string GetTemplateSection(const std::string& name) const;
  // FindTemplateFile (template_files.h) with the engine's folders.
  std::string FindTemplateFile(const std::string& fileName) const;

  TWebIni& settings;
  Dataset& dataset;  // the table or snapshot worked over; not owned
  Dataset& lookup;   // a cursor of the same rows that look-ups may move; not owned
};

// The sub-sub button block a template without one gets: the sub block with
// its "RECTLEFT n" line moved 8 pixels right.
std::string DeriveSubSubButtonBlock(const std::string& subBlock);
// The picture extension a button block names on its "imageext" line; ".gif" without one.
std::string ButtonBlockExtension(const std::string& block);

}  // namespace vlm
