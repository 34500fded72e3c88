/*
 * Locates the layout presets and wizard pictures under the program folder and maps wizard titles
 * to page type codes and back. A preset's extension carries its kind, so listing a kind is a file
 * search by extension. Kind 0 is narrowed further to presets without a wizard picture, using a
 * cache in the program settings. Layout ids for wizard titles come from prefs.xml.
 */
#include "site/core/dialogs/page_layouts.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/vlm_ini.h"

namespace vlm {
namespace {

bool HasWizardIcon(const std::string& preset) { return IsFile(WizardIconFolder() + RemoveFileExt(preset) + ".jpg"); }

}  // namespace

std::string PageLayoutFolder() { return ProgramFolder() + "install/wizard/"; }
std::string WizardIconFolder() { return ProgramFolder() + "wizard/media/icons/"; }

// Pads to at least two digits: 0 gives ".r00", 5 gives ".r05" and 148 gives ".r148".
std::string PageLayoutExtension(int kind) { return ".r" + ZeroPadInt(kind, 2); }

std::string ListPageLayouts(int kind) {
  const std::string extension = PageLayoutExtension(kind);
  const std::string listed = ListFiles(PageLayoutFolder() + "*" + extension, false, extension);
  if (kind != 0) return Trim(listed).empty() ? std::string() : listed;

  TVLMIni* app = VlmIni();
  std::string cache = app ? app->wizardIconCache : std::string();
  const std::vector<std::string> names = SplitTextLines(listed);
  // Filled from the first listing and then reused, so a picture added later goes unnoticed while
  // the cache has entries. Without program settings it lasts for this call.
  if (cache.empty()) {
    for (const std::string& name : names)
      if (!name.empty() && HasWizardIcon(name)) cache += name + "|";
    if (app) app->wizardIconCache = cache;
  }
  std::string own;
  // Field positions count from 1, so 0 means the preset is not in the cache and has no wizard
  // picture.
  for (const std::string& name : names)
    if (!name.empty() && FindField(cache, name) == 0) own += name + "\r\n";
  return own;
}

std::string GetWizardPageType(int code) {
  const TVLMIni* app = VlmIni();
  if (!app || code < page_type::kFirstPageTemplate) return {};
  // With codes from 200, code 202 reads field 3, matching the numbering in BuildPageKinds.
  return GetField(app->wizardPageTypes, code - page_type::kFirstPageTemplate + 1);
}

int GetWizardPageTypeCode(const std::string& title) {
  const TVLMIni* app = VlmIni();
  const int position = app && !Trim(title).empty() ? FindField(app->wizardPageTypes, title) : 0;
  return position > 0 ? page_type::kFirstPageTemplate - 1 + position : page_type::kNormal;
}

std::string WizardLayoutIds(const std::string& prefsText, const std::string& title) {
  // Narrowed step by step to one title's layouts, so that ids of other pages cannot get in.
  const std::string pages = ExtractBetween(prefsText, "<pages layoutDefaults=", "</pages>");
  const std::string page = ExtractBetween(pages, "<page title=\"" + title + "\"", "</page>");
  const std::string layouts = Trim(ExtractBetween(page, "<layouts>", "</layouts>"));
  std::string ids;
  std::size_t from = 0;
  while (from < layouts.size()) {
    std::size_t end = layouts.find("/>", from);
    // An unclosed last element runs to the end of the text; from then passes the size and the loop
    // stops.
    if (end == std::string::npos) end = layouts.size();
    const std::string item = layouts.substr(from, end - from);
    from = end + 2;
    const std::size_t at = FindAsciiNoCase(item, "id=\"");
    if (at == std::string::npos) continue;
    const std::size_t start = at + 4;
    const std::size_t close = item.find('"', start);
    const std::string id = item.substr(start, close == std::string::npos ? std::string::npos : close - start);
    if (!id.empty() && id.find("blank.r") == std::string::npos) ids += id + "\r\n";
  }
  return ids;
}

std::string GetWizardLayoutIds(const std::string& title) {
  bool failed = false;
  return WizardLayoutIds(TryLoadTextFile(ProgramFolder() + "wizard/prefs.xml", failed), title);
}

}  // namespace vlm
