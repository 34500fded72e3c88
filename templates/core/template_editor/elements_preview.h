// The template editor's elements preview: the page frame being edited with a
// sample page inside and a small cog next to every part of the template the
// user can edit. A click on a cog navigates to "?action=" + what it edits,
// which the editor catches. The page and its style sheet are written into
// the template folder, so the template's relative paths resolve there.
#pragma once
#include <array>
#include <functional>
#include <string>

namespace vlm {

class TWebIni;

// The sample paragraph shown in the page and in the sample blocks.
extern const char* const kPreviewPlaceholderText;

// The address a cog's click goes to; the editor cancels it.
std::string PreviewActionLink(const std::string& action);

// A cog input: Prefix, then one image input calling the preview scripts'
// dobl(id, menu, class) and lc(selector). Only the body's cog carries its
// title and is placed at the page's top left.
std::string MakeCogInput(const std::string& id, const std::string& selector, const std::string& title, bool menu,
                         const std::string& prefix = "", const std::string& cogClass = "");

// What the preview is built from, read by the caller from the project.
struct ElementsPreviewSources {
  std::string frame;                         // the HTML editor's text
  std::string css;                           // the CSS editor's text
  std::string pageHeader;                    // the template's page header with its picture filled
  std::string buttonImage;                   // the drawn template button's file name (no button HTML)
  std::array<std::string, 3> blockSections;  // TOPICITEMS, NEWSITEMS, SUBMENUITEMS of site.ini
  std::string bannerImage;                   // what "%IMAGE:BANNER%" becomes ("images/...")
  std::string level1Menu;                    // the menu folder's LEVEL1MENU (or the category's file)
  bool categoryMenu = false;                 // level1Menu is a space-saving category menu
  std::string level2Menu;                    // the menu folder's LEVEL2MENU
  std::string docType;                       // the template's document type line
  std::string editorHead;                    // the template's "template_editor_head" block
  std::string charsetName;
  std::string siteName, slogan;
  std::string framedCss;     // the site.ini block "FRAMED_CSS_XM1"
  std::string googleFolder;  // where the list of web fonts is kept
  std::string stamp;         // defeats the browser's cache
  // The site search and language link macros filled in (identity when not
  // given).
  std::function<std::string(const std::string&)> expandSiteMacros;
};

struct PreviewFiles {
  std::string html;  // nfx.html
  std::string css;   // stylesnf.css
};

// The page between "%PAGE%": header, sample text, form inputs, the template
// button and the three sample blocks, each with its cog.
std::string BuildElementsSamplePage(const TWebIni& settings, const ElementsPreviewSources& sources);

// The whole preview page and its style sheet.
PreviewFiles BuildElementsPreview(const TWebIni& settings, const ElementsPreviewSources& sources);

// The preview's style sheet from the CSS editor's text: pictures relative to
// the template folder, the inner page area's "min-height" fixed, the marker
// rules and the framed CSS. withPageMarker adds the dotted page border.
std::string BuildPreviewStyleSheet(const TWebIni& settings, const std::string& css, const std::string& framedCss,
                                   bool withPageMarker);

}  // namespace vlm
