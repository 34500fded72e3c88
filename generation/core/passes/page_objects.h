// The first pass over a page body the content export has written: plugins,
// tooltips, lightbox, the media viewer, framed and scrollable boxes, the
// aligned objects, heading paragraphs and, when asked, forms.
#pragma once
#include <string>

namespace vlm {

class Dataset;

struct PageObjectsRequest {
  Dataset* page = nullptr;  // the page table on the page's record; null for previews
  int pageType = 0;
  int charset = 0;
  int pageId = 0;  // 0 when there is none
  std::string language;
  std::string webFolderPath;  // the project's web/ + the page folder
  std::string pageFolder;     // below web/, ending in "/"; "" for root pages
  std::string fileName;
  std::string category;  // W_CATEGORY
  bool convertForms = false;
  bool tooltips = false;
  bool randomizerEntry = false;  // the text is an entry of a randomizer
  bool editableArea = false;     // the text is an online-editable area's content
  bool mobile = false;
  // The exported document's own background colour as a decimal colour
  // number (white when it has none), which plugins match.
  int documentColor = 0xFFFFFF;
};

struct PageObjectsResult {
  std::string html;
  std::string tooltipStyles;  // the tooltip styles the page uses
};

// Settings it changes (CSS_FOOTERRSS, ZIVUZIRIVSIZE, LOGIN_FORMS) change only
// the open project's settings in memory.
PageObjectsResult ConvertPageObjects(const std::string& html, const PageObjectsRequest& request);

// The LOGIN_FORMS list without the entry PageId + "@0|" (a whole entry, so
// page 12 never takes a piece of "112@0|").
std::string RemoveLoginFormEntry(const std::string& list, int pageId);

}  // namespace vlm
