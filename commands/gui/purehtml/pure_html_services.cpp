/*
 * Serves the browser-based editor of pages kept as HTML: picture insertion, saving, body
 * extraction, class mapping and the settings dialog. The text work is done by the pure_html
 * functions; the code here supplies what they need from the running program, namely the project's
 * folder and settings, the current record and the page editor's style names. Saving and class
 * mapping use the same list of style names, so both see the same styles.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/purehtml/pure_html_services.h"

#include <QApplication>

#include "commands/core/purehtml/pure_html_page.h"
#include "commands/gui/pagedialogs/advanced_page_settings_dialog.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "platform/dataset/dataset.h"
#include "properties/core/html_editors/editor_page.h"
#include "properties/core/html_editors/editor_picture.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The browser editor's names of the page editor's text styles.
std::vector<std::string> PageStyleNames() {
  // Stays in the order of the editor's style sheet; without a page editor an empty list is passed
  // on.
  std::vector<std::string> names;
  if (PageEditorHost* host = MainPageEditor())
    for (const richdoc::TextStyle& style : host->Editor().document().styles()->textStyles)
      names.push_back(style.styleName);
  return pure_html::EditorStyleNames(names);
}

// Pictures for a page edited as HTML: prepared for at most 1000 × 1000 and
// fitted into 980 × 980 (GIF and PNG also into a height of 280).
constexpr int kPicturePrepareSize = 1000;
constexpr int kPictureLimit = 980;
constexpr const char* kPictureStyle = "margin: 4px 4px 0 0;float:left;border-radius:4px;";

}  // namespace

// Returns the script that inserts the picture, or an empty string when no picture was picked.
std::string PureHtmlPageServices::InsertPictureIntoPureHtmlPage(bool pageAtRoot) {
  const std::string name = props::PickEditorPicture(kPicturePrepareSize, kPicturePrepareSize, kPictureLimit);
  if (name.empty()) return {};
  // The link is relative to the page: "photo.png" becomes "extimages/photo.png" for a page at the
  // root and "../extimages/photo.png" for one a folder below.
  return props::InsertFileScript(std::string(pageAtRoot ? "" : "../") + "extimages/" + name, kPictureStyle);
}

// Each refusal after the first check is shown to the user; without settings or a bound project the
// call returns silently.
void PureHtmlPageServices::SavePureHtmlFromBrowser(int pageId, const std::string& path, const std::string& html) {
  const TWebIni* settings = WebIni();
  if (!settings || !RibbonProjectBound()) return;
  // Only the page being edited takes a save; a post naming another page is
  // no edit of the user's.
  if (CurrentPageTable().FieldByName("W_ID").AsInteger() != pageId) {
    ShowMessage("The page was not saved: the page it names is not the page being edited.", kIconWarning);
    return;
  }
  pure_html::PageBodySave save;
  save.pageFile = path;
  // The copy is named after the page's number, so page 12 goes to "tempdoc/12.html" in the project
  // folder.
  save.copyFile = settings->ProjectFolder() + "tempdoc/" + std::to_string(pageId) + ".html";
  save.html = html;
  save.contentBuilder = settings->CONTENTBUILDER;
  save.styleNames = PageStyleNames();
  try {
    // False means the page's file offers no place for the content, while a failed read or write
    // arrives as FileError; the two get different messages.
    if (!pure_html::SavePageBody(save))
      ShowMessage("The page was not saved: its file has no place for the page's content. Build the page first.",
                  kIconWarning);
  } catch (const FileError& error) {
    ShowMessage(std::string("The page was not saved: ") + error.what(), kIconError);
  }
}

std::string PureHtmlPageServices::ExtractPageBody(const std::string& text) { return pure_html::ExtractPageBody(text); }

// Uses the style names as they are in the editor at the time of the call.
std::string PureHtmlPageServices::MapRvtsClasses(const std::string& html) {
  return pure_html::MapRvtsClasses(html, PageStyleNames());
}

void PureHtmlPageServices::OpenAdvancedPageSettings() { ShowAdvancedPageSettings(DialogOwner()); }

}  // namespace vlm
