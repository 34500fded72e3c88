/*
 * Puts together the page HTML, CSS and notice that the page-HTML window shows for one page. A
 * custom file named after the page's id in the user template folder wins; without it the project
 * template supplies the HTML. The site and mobile variants differ in file name, fallback source
 * and CSS column, and share the choice between custom and fallback.
 */
#include "site/core/pages/page_frames.h"

#include <string>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// A table without the column gives empty CSS, so older or smaller tables can be passed.
std::string CssOf(Dataset& page, const char* column) {
  auto field = page.FindField(column);
  return field ? ExtractBetween(field->AsString(), "<css>", "</css>", {}, true) : std::string();
}

std::string ReadText(const std::string& file) {
  bool failed = false;
  return TryLoadTextFile(file, failed);
}

// The notice follows from whether the custom file exists, not from its content: an empty custom
// file still counts as custom.
PageFrameText Frame(PageFrameText frame, const std::string& customFile, std::string fallbackHtml) {
  const bool custom = PathExists(customFile);
  frame.html = custom ? ReadText(customFile) : std::move(fallbackHtml);
  frame.notice = custom ? "Custom Page Template Loaded!" : "Advanced Users Only!";
  return frame;
}

}  // namespace

void LoadCustomPageTemplate(int pageId, Dataset& page, const TWebIni& settings) {
  // Page 7 looks for noframes7.html. The folder settings must end with a separator, since the name
  // is appended directly.
  const std::string custom = settings.userTemplateFolder + "noframes" + std::to_string(pageId) + ".html";
  // The fallback is read only when there is no custom file, which spares loading a text that Frame
  // would discard.
  const std::string fallback =
      PathExists(custom) ? std::string() : ReadText(settings.projectTemplateFolder + "noframes.html");
  pageViewPort().LoadPageFrame(Frame({{}, {}, pageId, false, CssOf(page, "W_PAGECSS")}, custom, fallback));
}

PageFrameText CustomMobileTemplate(int pageId, Dataset& page, const TWebIni& settings) {
  const std::string custom = settings.userTemplateFolder + "i_noframes" + std::to_string(pageId) + ".html";
  // The mobile fallback is a section of the site ini rather than a file of its own, and it too is
  // fetched only when needed.
  const std::string fallback = PathExists(custom) ? std::string()
                                                  : GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(),
                                                                      "MOBILE_PAGE_2", settings.userTemplateFolder);
  return Frame({{}, {}, pageId, true, CssOf(page, "W_MOBILECSS")}, custom, fallback);
}

void LoadCustomMobileTemplate(int pageId, Dataset& page, const TWebIni& settings) {
  pageViewPort().LoadPageFrame(CustomMobileTemplate(pageId, page, settings));
}

}  // namespace vlm
