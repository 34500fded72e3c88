// The state one build hands to every content writer: the project's output
// choices, the page being exported and the counters of one export. One
// context per build, passed by reference; no writer keeps state of its own,
// so a page's output depends only on the page, its project and its template.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/core/graphic.h"
#include "foundation/core/colours/colours.h"

namespace vlm {

// Copied from the open project's settings by whoever drives the build.
struct ExportProject {
  std::string projectFolder;   // ends with "/"
  std::string templateFolder;  // the project's template/, ends with "/"
  std::string programFolder;   // ends with "/"
  bool utf8Output = true;
  std::string htmlOutput;  // "HTML5", "XHTML", …; empty reads "HTML5"
  std::string tagEnd = ">";
  std::string html5ParagraphTag = "div";
  std::string docTypeLine;
  bool artTemplate = false;
  bool html5Shiv = true;
  bool printCss = true;
  std::string buttonTemplateHtml;  // holds "%BUTTON%" where a button's link goes
  std::string alignDivLeft = "<div align=\"left\">";
  std::string alignDivCenter = "<div align=\"center\">";
  std::string alignDivRight = "<div align=\"right\">";
  bool textSizeEm = false;
  int textSizeEmBase = 13;
  bool limitedStyles = false;
  bool imageDimensions = false;  // write pictures' width and height (SEO_IMAGE_DIM)
  int templateBulletCount = 0;   // bullet pictures the template's styles bring
  // The pixel width a percent-wide container refers to (a build has no
  // window to measure); 0 or less counts as 1000, the tabs dialog's width.
  int contentWidth = 1000;

  // The effective HTML output: an empty setting means HTML5.
  std::string HtmlOutput() const { return htmlOutput.empty() ? std::string("HTML5") : htmlOutput; }
};

// The page being exported; BeginPage sets it before each page.
struct ExportPage {
  std::string folder;  // relative to the web folder, "/"-terminated, empty for web/ itself
  int id = 0;          // 0: the text belongs to no page record
  int type = -1;       // -1: none
  int charset = 0;
  int bidiMode = 0;          // 1: right to left
  std::string htmlLanguage;  // the lang attribute's code
  bool noPrintCss = false;
  bool noTemplate = false;
  std::string documentsPrefix = "documents/";
  int containerCounter = 0;  // numbers generated element ids; 1000 in a footer
  int listCounter = 0;
  bool accordionCssWritten = false;
  bool globalBlockIds = false;  // blocks shared by all pages: ids read "div_g_<n>"
  bool randomizerExport = false;
  std::string paramsOverride;
  std::string exportFolder;          // where the export writes its pictures, ends with "/"
  std::string picturePrefix;         // put before the names of the pictures the export writes
  bool useCss = true;                // the export with CSS classes
  TColor backgroundColor = clWhite;  // behind transparent pictures and bullets
};

// A bullet picture written in this export, reused for the same picture.
struct SavedBullet {
  std::string imageList;
  int imageIndex = 0;
  TColor background = clWhite;
  std::string location;
};

// Counters of one document export; BeginExport resets them.
struct ExportRun {
  int lightboxCounter = 1;
  std::string slideshowId;
  std::string slideCounters;
  int tableCounter = 1;
  int openListItems = 0;  // "<li>" elements the body walk opened and not yet closed
  int pictureCounter = 0;
  std::vector<SavedBullet> savedBullets;
};

// Which kind of page a BeginPage starts.
enum class PageKind { Plain, Footer };

std::string DefaultPageUrlById(int pageId, bool prefix);
void DefaultMultiboxLinkAttributes(const std::string& popParams, const std::string& url, const std::string& params,
                                   std::string& classNames, std::string& events);

class ExportContext {
 public:
  ExportProject project;
  ExportPage page;
  ExportRun run;

  // Look-ups of later subsystems, neutral until they are installed.
  std::function<std::string(const std::string& family)> webFontStack = [](const std::string&) { return std::string(); };
  // The address of a page by its id ("" when unknown), "../" in front with Prefix.
  std::function<std::string(int pageId, bool prefix)> pageUrlById = DefaultPageUrlById;
  // Gives a lightbox link its class and rel attribute; page generation
  // installs the full form, the neutral one adds the class "mbox" only.
  std::function<void(const std::string& popParams, const std::string& url, const std::string& params,
                     std::string& classNames, std::string& events)>
      multiboxLinkAttributes = DefaultMultiboxLinkAttributes;
  // An entry of an editor image list drawn over Background, as PNG; none
  // without the editor's image lists or for an index outside the list.
  std::function<std::optional<richdoc::Graphic>(const std::string& imageList, int index, TColor background)>
      bulletImage = [](const std::string&, int, TColor) { return std::optional<richdoc::Graphic>(); };

  // Resets the page part (and the page rules) for the next page.
  void BeginPage(const ExportPage& next, PageKind kind = PageKind::Plain);
  // Resets the per-export counters; every document export starts with it.
  void BeginExport();

  // The extra CSS rules of the page being exported: button style texts,
  // whose position names their class, and complete hover rules.
  // Returns the index of the equal entry, added when it was not there yet.
  int AddPageRule(const std::string& text);
  int IndexOfPageRule(const std::string& text) const;
  const std::vector<std::string>& PageRules() const { return pageRules_; }
  void ClearPageRules() { pageRules_.clear(); }

  bool IsPageRightToLeft() const { return page.bidiMode == 1; }
  const std::string& GetPageHtmlLanguage() const { return page.htmlLanguage; }

  // The project's missing-picture list ("missing.txt"). Bound to the open
  // project's list by the build; a context of its own otherwise.
  void BindMissingFiles(std::string* list) { missingFiles_ = list ? list : &ownMissingFiles_; }
  std::string& MissingFiles() { return *missingFiles_; }

  // The scrollbar presets, read once per context.
  std::string scrollbarCssCache;

  ExportContext() = default;
  ExportContext(const ExportContext&) = delete;
  ExportContext& operator=(const ExportContext&) = delete;

 private:
  std::vector<std::string> pageRules_;
  std::string ownMissingFiles_ = "\r\n";
  std::string* missingFiles_ = &ownMissingFiles_;
};

}  // namespace vlm
