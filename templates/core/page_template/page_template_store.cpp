/*
 * Keeps page frames as files whose names carry the page ID, so a page has its own frame just when
 * its file exists. Saving and restoring both compare with or fall back to DefaultPageTemplate, and
 * both drop the desktop page's generated menu copy. PutPageCss is separate: it works on text alone
 * and touches no file.
 */
#include "templates/core/page_template/page_template_store.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string MenuCopyOfPageTemplate(const TWebIni& settings, int pageId) {
  return settings.ProjectFolder() + "tempmenus/noframes" + std::to_string(pageId) + ".html";
}

}  // namespace

std::string PageTemplateFile(const TWebIni& settings, int pageId, bool mobile) {
  return settings.userTemplateFolder + (mobile ? "i_noframes" : "noframes") + std::to_string(pageId) + ".html";
}

std::string DefaultPageTemplate(const TWebIni& settings, bool mobile) {
  if (mobile)
    return GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), "MOBILE_PAGE_2",
                             settings.userTemplateFolder);
  return LoadTextFile(settings.projectTemplateFolder + "noframes.html");
}

bool SavePageTemplate(const TWebIni& settings, int pageId, bool mobile, const std::string& html) {
  const std::string file = PageTemplateFile(settings, pageId, mobile);
  // Both sides are trimmed for the comparison only; a frame that differs is stored with its blanks
  // as given.
  const bool own = Trim(html) != Trim(DefaultPageTemplate(settings, mobile));
  if (own)
    SaveTextFile(file, html);
  else
    DeleteFiles(file);
  // Dropped whether the frame was stored or removed, since either can change what the copy was
  // made from.
  if (!mobile) DeleteFiles(MenuCopyOfPageTemplate(settings, pageId));
  return own;
}

std::string RestoreDefaultPageTemplate(const TWebIni& settings, int pageId, bool mobile) {
  DeleteFiles(PageTemplateFile(settings, pageId, mobile));
  if (!mobile) DeleteFiles(MenuCopyOfPageTemplate(settings, pageId));
  return DefaultPageTemplate(settings, mobile);
}

std::string PutPageCss(const std::string& field, const std::string& css) {
  const std::string part = "<css>" + css + "</css>";
  if (!ContainsNoCase(field, "<css>")) return field + part;
  // The old part is taken out with its markers and swapped whole: "a<css>x</css>b" with "y"
  // becomes "a<css>y</css>b".
  return ReplaceFirstNoCase(field, ExtractBetweenWithMarkers(field, "<css>", "</css>"), part);
}

}  // namespace vlm
