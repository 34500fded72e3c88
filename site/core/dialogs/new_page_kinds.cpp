/*
 * Builds the New Page dialog's kind list and, for a chosen kind, the page name it proposes and the
 * layout presets it offers. A kind travels as its page type code: BuildPageKinds assigns it, the
 * set tests and ProposedPageName branch on it, and LayoutsForKind turns it into a preset extension
 * or a wizard title. Nothing is kept between calls.
 */
#include "site/core/dialogs/new_page_kinds.h"

#include <algorithm>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/dialogs/page_layouts.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::string& line : SplitTextLines(text))
    if (!Trim(line).empty()) lines.push_back(Trim(line));
  return lines;
}

// The caption without its first "(" … ")" part.
std::string WithoutBracketPart(const std::string& caption) {
  // An opening bracket with no closing one after it leaves the caption whole. The blank before the
  // bracket stays: "Home (main)" gives "Home ", and ProposedPageName matches on that blank.
  const std::size_t open = caption.find('(');
  if (open == std::string::npos) return caption;
  const std::size_t close = caption.find(')', open);
  if (close == std::string::npos) return caption;
  return caption.substr(0, open) + caption.substr(close + 1);
}

void AddUnique(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

// NewPageModel recognises the last two items by their distance from the end, so a new kind has to
// go in before them.
std::vector<PageKindItem> BuildPageKinds(bool mysqlEnabled, const std::string& wizardPageTypes) {
  std::vector<PageKindItem> kinds{{"Blank Page", page_type::kNormal}, {"Html Editor Page", page_type::kHtmlEditor}};
  if (mysqlEnabled) kinds.push_back({"Online Editable Page", page_type::kOnlineEditable});
  kinds.push_back({kKindSeparator, -1});
  for (const PageKindItem& live :
       {PageKindItem{"Blog", page_type::kBlog}, PageKindItem{"PhotoBlog", page_type::kPhotoblog},
        PageKindItem{"Podcast", page_type::kPodcast}, PageKindItem{"Guestbook", page_type::kGuestbook},
        PageKindItem{"Request", page_type::kRequest}})
    kinds.push_back(live);
  if (mysqlEnabled)
    for (const PageKindItem& data :
         {PageKindItem{"Calendar", page_type::kCalendar}, PageKindItem{"Newsletter", page_type::kNewsletter},
          PageKindItem{"Shop", page_type::kShop}, PageKindItem{"Catalog", page_type::kCatalog},
          PageKindItem{"Survey", page_type::kSurvey}})
      kinds.push_back(data);
  kinds.push_back({kKindSeparator, -1});
  const int titles = CountSeparators(wizardPageTypes);
  // Title 1 gets kFirstPageTemplate itself, so with codes from 200 the third title gets 202;
  // GetWizardPageType undoes the same sum. The count comes from the separators, so the last title
  // needs one after it too.
  for (int n = 1; n <= titles; ++n)
    kinds.push_back({GetField(wizardPageTypes, n), page_type::kFirstPageTemplate - 1 + n});
  kinds.push_back({kKindSeparator, -1});
  kinds.push_back({"Saved (Blank) Page Layouts", page_type::kSavedLayout});
  kinds.push_back({"Menu Splitter", page_type::kMenuSplitter});
  return kinds;
}

bool IsFileNameFixedKind(int code) { return IsFileNameFixedType(code); }
bool IsFolderFixedKind(int code) { return code == page_type::kIntro || IsFileNameFixedKind(code); }
bool IsHostNeedingKind(int code) { return code == page_type::kShop || code == page_type::kCatalog; }

std::string ProposedPageName(const std::string& caption, int code, bool savedLayoutsItem) {
  if (code == page_type::kMenuSplitter) return "menu splitter";
  if (savedLayoutsItem) return {};
  std::string name = WithoutBracketPart(WithoutBracketPart(caption));
  // Tested before the trim, since the blank after the word is part of the match. "Home" alone
  // misses here and still comes out as "Home".
  if (FindAsciiNoCase(name, "home ") != std::string::npos)
    name = "Home";
  else if (name.find("Biography ") != std::string::npos)
    name = "Biography";
  return Trim(name);
}

std::vector<std::string> LayoutsForKind(int code, bool savedLayouts) {
  std::vector<std::string> layouts;
  const std::string folder = PageLayoutFolder();
  // Blank pages return early and skip the sort below, so ContentBuilder.r00 stays last.
  if (code == page_type::kNormal && !savedLayouts) {
    layouts = Lines(ListFiles(folder + "blank*.r00", false, ".r00"));
    layouts.push_back("ContentBuilder.r00");
    return layouts;
  }
  if (code < page_type::kFirstPageTemplate) {
    const std::string own = PageLayoutExtension(code);
    for (const std::string& name : Lines(ListPageLayouts(code))) {
      const std::string extension = LowerAscii(ExtractFileExt(name));
      if ((extension == own || extension == ".r01") && FindAsciiNoCase(name, "default.") == std::string::npos)
        layouts.push_back(name);
    }
  } else {
    // Wizard kinds join two sources: the ids named in prefs.xml and the files whose extension
    // carries the code. AddUnique keeps a preset found in both from being listed twice.
    layouts = Lines(GetWizardLayoutIds(GetWizardPageType(code)));
    for (const std::string& name : Lines(ListPageLayouts(code))) AddUnique(layouts, name);
  }
  // NewPageModel passes code 1 with savedLayouts, so .r00 files join the .r01 presets gathered
  // above. A file with a picture of its name in the icon folder is not taken as the user's own.
  if (savedLayouts)
    for (const std::string& name : Lines(ListFiles(folder + "*.r00", false, ".r00")))
      if (!IsFile(WizardIconFolder() + RemoveFileExt(name) + ".jpg")) AddUnique(layouts, name);
  if (code > page_type::kNormal)
    std::sort(layouts.begin(), layouts.end(),
              [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) < 0; });
  return layouts;
}

bool IsPlaceIcon(int icon) { return icon == 6 || (icon >= 9 && icon <= 16) || icon == 55 || icon == 56; }

}  // namespace vlm
