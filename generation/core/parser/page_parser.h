// TPageParser: the last pass over a page once it sits in the template's
// page frame (active menu items, crumbs, login box, template areas, page
// scripts). One parser lives for one page; its steps live in the files of
// this folder by concern (navigation, menus, login box, areas, finishing).
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

class TPageParser {
 public:
  // Pages stands on the page's record; Lookup is a cursor of the same table
  // the parser may move to find other pages (the page table's look-up
  // cursor unless given).
  explicit TPageParser(Dataset& pages);
  TPageParser(Dataset& pages, Dataset& lookup) : pages_(pages), lookup_(lookup) {}

  // HeadScripts: the head scripts of the template page; Subfolders: the "|"
  // list of the site's own web folders; Language: the page's language name.
  // Without an open project the page comes back as it is.
  std::string ParsePage(bool withoutFrame, const std::string& html, const std::string& headScripts,
                        const std::string& language, const std::string& category, const std::string& folder,
                        const std::string& subfolders, int pageType, int pageId);

  // The steps; each works on Html. Public so that each can be tried alone.
  void ExpandPrevNextMacros();
  void ExpandSecondLevelCrumb();
  void StripHiddenSubmenus();
  void MarkActiveMenuItems();
  void MarkActiveArtMenuItems();
  void InsertLoginBox();
  void ExpandAreas();
  void ExpandBannerTexts();
  void CleanEditorHtml();
  void ExpandLinkToAdmin();

  // A neighbour's menu address: the nearest record before the page on menu
  // level 0 (a sub-page's parent), as menus link it.
  std::string GetParentPageUrl();
  struct NeighbourPage {
    std::string url, title, description;
  };
  // The first record from W_INDEX Index on (upwards or downwards) that is
  // shown in the menu; an empty address when there is none.
  NeighbourPage FindNextPage(int index);
  NeighbourPage FindPreviousPage(int index);

  // The state the steps share; set by ParsePage (or by a test).
  TWebIni* settings = nullptr;
  std::string altFileName;  // written by the menu links for special pages
  std::string html;
  std::string rootPrefix;  // "../" for a page in a folder
  std::string folder;      // "" for the site root
  bool withoutFrame = false;
  int languageIndex = 0;  // 1-based, in SITELANGUAGES
  std::string language;
  std::string menuUrl;
  int categoryPageId = 0;
  std::string menuUrlNoPrefix;
  bool inSubMenu = false;
  std::string category;
  int pageType = 0;
  int pageId = 0;
  bool needsSwfObject = false;
  bool areaExpanded = false;
  bool needsFramedTable = false;
  bool needsTooltips = false;
  std::string tooltipClasses;  // "@"-separated

 private:
  void ApplyHeadScripts(const std::string& headScripts);
  void ApplyTemplateImages();
  void ApplyFinishingPasses();
  void InsertGoogleFonts();
  NeighbourPage FindShownPage(int index, int step);
  std::string MenuUrlOfPage();
  std::string ExpandArea(const std::string& tag, std::string& css);
  void ExpandRandomizerFlash(std::string& output);
  void NoteAreaForms(const std::string& output);

  Dataset& pages_;
  Dataset& lookup_;
};

// The key a randomizer lists a single page under: "#" + id + "#" + type + "#".
std::string FormatRandomizerPageKey(int pageId, int pageType);

}  // namespace vlm
