/*
 * Lists the link targets in one pass over the page table and matches entries to them by text. A
 * row's text, trimmed, is the link an entry stores, so captions and matching are both derived from
 * it. A page's row carries its id and type between # signs, which is how a build later recognises
 * the entries linked to that page.
 */
#include "plugins/core/randomizer/randomizer_links.h"

#include <algorithm>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

constexpr const char* kIndent = "   ";

// Page kinds that are no menu page an area could be linked to (footers,
// intro, special back-end pages).
bool IsLinkablePageType(int type) {
  static constexpr int kExcluded[] = {page_type::kIntro,
                                      page_type::kFooter,
                                      page_type::kSubmitDetail,
                                      page_type::kObsoleteRequestSub,
                                      page_type::kNewsletterSubmit,
                                      page_type::kObsoleteNewsletterSub,
                                      page_type::kPhotoblogGallery,
                                      page_type::kMenuSplitter,
                                      page_type::kSearch,
                                      page_type::kBlogEntry,
                                      page_type::kErrorPage,
                                      page_type::kPhotoblogEntry,
                                      page_type::kCatalogCategories,
                                      page_type::kCatalogDetail};
  // The shop kinds are left out as one numeric range, which relies on their constants staying
  // between these two.
  if (type >= page_type::kShopCategories && type <= page_type::kShopError) return false;
  return std::find(std::begin(kExcluded), std::end(kExcluded), type) == std::end(kExcluded);
}

// A missing or null column reads as 0, so a page without a menu level is taken for the top level.
int Number(Dataset& pages, const char* column) {
  const std::optional<Field> field = pages.FindField(column);
  return field && !field->IsNull() ? field->AsInteger() : 0;
}

}  // namespace

std::string RandomizerLinkRow::Link() const { return Trim(text); }

std::string RandomizerLinkRow::Caption() const {
  if (kind != kPage) return text;
  // Shows the name up to the first #: "Home#12#1#FALSE#0#" on level 0 becomes "   -Home".
  return std::string(level == 0 ? "   -" : "     -") + Link().substr(0, Link().find('#'));
}

std::vector<RandomizerLinkRow> RandomizerLinkRows(Dataset& pages) {
  std::vector<RandomizerLinkRow> rows;
  if (!pages.Active()) return rows;
  Dataset walk;
  walk.CloneCursor(pages);
  std::string language;
  std::vector<std::string> categories;  // of the current language
  bool first = true;
  for (walk.First(); !walk.Eof(); walk.Next()) {
    const std::string pageLanguage = DecodedPageField(walk, "W_LANGUAGE");
    // Without the flag, a first page whose language is empty would equal the initial value and get
    // no language row. Rows start at each change of language, so a language whose pages are not
    // adjacent is listed again.
    if (first || pageLanguage != language) {
      language = pageLanguage;
      categories.clear();
      rows.push_back({RandomizerLinkRow::kLanguage, language});
      first = false;
    }
    const std::string category = DecodedPageField(walk, "W_CATEGORY");
    // This comes before the page test, so a category is listed even when none of its pages can be
    // linked.
    if (!Trim(category).empty() && std::find(categories.begin(), categories.end(), category) == categories.end()) {
      categories.push_back(category);
      rows.push_back({RandomizerLinkRow::kCategory, kIndent + category});
    }
    const int level = Number(walk, "W_MENULEVEL");
    const int type = PageTypeOf(walk);
    if ((level == 0 || level == 1) && !OptionalTrue(walk, "W_NOTINMENU") && IsLinkablePageType(type)) {
      const bool protect = OptionalTrue(walk, "W_PROTECT");
      rows.push_back({RandomizerLinkRow::kPage,
                      kIndent + DecodedPageField(walk, "W_MENUNAME") + "#" + std::to_string(PageIdOf(walk)) + "#" +
                          std::to_string(type) + "#" + (protect ? "TRUE" : "FALSE") + "#" + std::to_string(level) + "#",
                      type, level, protect});
    }
  }
  return rows;
}

int RowOfLink(const std::vector<RandomizerLinkRow>& rows, const std::string& link) {
  // Indented rows are tried first, so a name that is both a category and a language finds the
  // category.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].text == kIndent + link) return static_cast<int>(i);
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].text == link) return static_cast<int>(i);
  return -1;
}

int RowNamedLike(const std::vector<RandomizerLinkRow>& rows, const std::string& entryName) {
  int found = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string link = rows[i].Link();
    // "News & Tips" matches as "news_&_tips" or, with other characters dropped, as "news__tips".
    if (LowerAscii(ReplaceAll(link, " ", "_")) == entryName || RandomizerEntryName(link) == entryName)
      found = static_cast<int>(i);
  }
  return found;
}

// With rows "en" and "News", a first entry linked to "News" and a second without a link, the
// arrows are {1,0} and {0,1}: no entry names "en", so it takes the unlinked one. A page row gets
// no arrow from unlinked entries.
std::vector<std::pair<int, int>> LinkSchemaArrows(const std::vector<RandomizerLinkRow>& rows,
                                                  const std::vector<RandomizerEntry>& entries) {
  std::vector<std::pair<int, int>> arrows;
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::string target = rows[row].Link();
    const bool named = std::any_of(entries.begin(), entries.end(),
                                   [&](const RandomizerEntry& entry) { return Trim(entry.link) == target; });
    for (size_t n = 0; n < entries.size(); ++n) {
      const std::string link = Trim(entries[n].link);
      const bool points = rows[row].kind == RandomizerLinkRow::kPage ? !link.empty() && link == target
                                                                     : link == (named ? target : std::string());
      if (points) arrows.emplace_back(static_cast<int>(n), static_cast<int>(row));
    }
  }
  return arrows;
}

}  // namespace vlm
