/*
 * Fills the macros whose values come from the page's own record and request. ExpandRecordMacros
 * works through the text in a fixed order, since some macro names contain others, and does nothing
 * without a record to read. Footers and fragments skip some of the address macros. The splitter
 * category is a separate step that needs only the request's category.
 */
#include "generation/core/macros/record_macros.h"

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/html_charset.h"
#include "generation/core/macros/page_macros.h"
#include "generation/core/macros/page_urls.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string PageFileName(const PageMacroRequest& request) {
  std::string fileName = GetPageFileName(*request.page, request.lookup, true);
  // The name "i.html" gives way to the site's own index name only if the look-up cursor has
  // W_NOTINMENU and it is false; otherwise it stays.
  if (fileName == "i.html" && request.lookup && request.lookup->HasField("W_NOTINMENU") &&
      !request.lookup->FieldByName("W_NOTINMENU").AsBoolean()) {
    if (const TWebIni* ini = WebIni()) fileName = ini->DEFAULINDEXNAME;
  }
  return fileName;
}

}  // namespace

std::string ExpandRecordMacros(const std::string& html, const PageMacroRequest& request) {
  if (!request.useRecord || !request.page) return html;
  const bool footer = request.pageType == page_type::kFooter;
  const std::string fileName = PageFileName(request);
  const std::string& folder = request.scriptFolder;

  std::string text = html;
  // With an empty folder the "../" must go together with the macro. This has to run before the
  // next replacement, which would leave a lone "../" behind.
  if (folder.empty()) ReplaceAllIn(text, "../[%W_PAGEDIR%]", "");
  // The bracketed form goes first: the plain one would match inside it and leave "[shop/]".
  ReplaceAllCasesIn(text, "[%W_PAGEDIR%]", folder);
  ReplaceAllCasesIn(text, "%W_PAGEDIR%", folder);
  ReplaceAllCasesIn(text, "%W_SCRIPTPAGEDIR%", "../" + folder);

  if (folder != "rnd/" && !footer && request.fragmentMode == 0)
    text = ExpandPageUrlMacros(*request.page, request.lookup, text);
  if (const TProject* project = Project()) text = project->ReplaceSiteUrl(text);

  ReplaceAllCasesIn(text, "%W_PAGENAME%", fileName);
  if (!footer) {
    // Folder "shop/" and file "a.html" give "../shop/a.html".
    ReplaceAllCasesIn(text, "%PAGE_REL_PATH%", "../" + folder + fileName);
    ReplaceAllCasesIn(text, "%PAGE_CHARSET%", GetHtmlCharset(GetPageCharset(*request.page)));
  }
  // The title macro is only renamed here, so the returned text still holds a macro in its place.
  ReplaceAllIn(text, "%W_TITLE%", "%W_WAPPAGE%");
  return ReplaceFirst(text, "%W_LANGUAGE%", request.language);
}

std::string ExpandSplitbarMacro(const std::string& html, const PageMacroRequest& request) {
  if (!request.useRecord || html.find("%SPLITBAR_NOEXT%") == std::string::npos) return html;
  return ReplaceFirst(html, "%SPLITBAR_NOEXT%", ReplaceNonWordChars(request.category, true));
}

}  // namespace vlm
