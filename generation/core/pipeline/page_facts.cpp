/*
 * Collects the values that the page passes need from a page's record in one go, so they work from
 * a fixed copy even if the dataset's cursor moves later.
 */
#include "generation/core/pipeline/page_facts.h"

#include "foundation/core/text/shaping/wide_text.h"
#include "generation/core/menus/menu_record.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

using page_type::kFooter;

PageFacts ReadPageFacts(const TWebIni& settings, Dataset& pages, Dataset& lookup, bool hasSubpages) {
  PageFacts page;
  page.id = pages.FieldByName("W_ID").AsInteger();
  page.type = pages.FieldByName("W_PAGETYPE").AsInteger();
  page.charset = GetPageCharset(pages);
  page.menuLevel = pages.FieldByName("W_MENULEVEL").AsInteger();
  page.folder = GetPageFolder(pages, false);
  page.scriptFolder = GetPageScriptFolder(pages, false);
  // The second dataset does the searching among other pages, so Pages can stay on its record.
  page.fileName = GetPageFileName(pages, &lookup, false);
  page.language = FieldTextOrEmpty(pages, "W_LANGUAGE");
  // W_LANGUAGE wins; a footer without one asks the settings by its id.
  if (page.language.empty() && page.type == kFooter)
    page.language = WideToUtf8(settings.GetFooterLanguageName(std::to_string(page.id)));
  page.category = FieldTextOrEmpty(pages, "W_CATEGORY");
  page.projectFolder = settings.ProjectFolder();
  page.hasSubpages = hasSubpages;
  page.hidden = IsPageHiddenInMenu(pages) || IsDetailPageType(page.type);
  // A level-1 page in the menu counts here even with hasSubpages false.
  page.submenu = hasSubpages || (page.menuLevel == 1 && IsPageInMenu(pages));
  return page;
}

}  // namespace vlm
