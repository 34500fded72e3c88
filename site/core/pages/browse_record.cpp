/*
 * Fills a BrowseRecordState from the record at the cursor. Column values and settings give the
 * names, folder and external link; the sub-menu flag may also need the generated page read from
 * disk, which is why file name and folder are worked out first. The dataset is only read, not
 * moved.
 */
#include "site/core/pages/browse_record.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

std::string OptionalText(Dataset& page, const char* column) {
  auto field = page.FindField(column);
  return field && !field->IsNull() ? field->AsString() : std::string();
}

// Pages shown without the template get the editor laid over the whole
// browser instead of the template's content box.
bool ShownWithoutTemplate(Dataset& page, int pageType) {
  if (OptionalText(page, "W_PAGESCRIPTS").find("%RENDER_CONTENT_ONLY%") != std::string::npos) return true;
  auto showMenu = page.FindField("W_SHOWMENU");
  // A missing column counts as not shown, a null one as shown.
  const bool shown = showMenu && (showMenu->IsNull() || showMenu->AsBoolean());
  if (IsSubRecordType(pageType)) return !shown;
  if (pageType == page_type::kInternal || pageType == page_type::kInternalAlt) return true;
  // Other page types need both signs: hidden in the menu and not shown by W_SHOWMENU.
  return IsPageHiddenInMenu(page) && !shown;
}

}  // namespace

BrowseRecordState ReadBrowseRecordState(Dataset& page, const TWebIni& settings) {
  BrowseRecordState state;
  const int pageType = page.FieldByName("W_PAGETYPE").AsInteger();
  const std::string category = OptionalText(page, "W_CATEGORY");
  if (!category.empty()) state.menuPageName = ReplaceNonWordChars(category, true) + ".html";
  state.fileName = GetPageFileName(page, &dm().tabWeb_clone, false);
  state.folder = settings.ProjectFolder() + "web/" + GetPageFolder(page, false);
  state.externalLink = OptionalText(page, "W_EXTERNLINK");
  if (!settings.TEMPLATEZERO) {
    auto level = page.FindField("W_MENULEVEL");
    // The record settles it alone for a level 1 page in the menu while SUBSUBINMENU is off.
    state.subMenu = !settings.SUBSUBINMENU && level && level->AsInteger() == 1 && IsPageInMenu(page);
    // Otherwise the generated file is searched for the marker; one that cannot be loaded leaves
    // subMenu false.
    if (!state.subMenu && !state.fileName.empty()) {
      bool failed = false;
      const std::string text = TryLoadTextFile(state.folder + state.fileName, failed);
      state.subMenu = !failed && FindAsciiNoCase(text, "<!--ssmenu-->") != std::string::npos;
    }
  }
  state.noTemplate = ShownWithoutTemplate(page, pageType);
  return state;
}

}  // namespace vlm
