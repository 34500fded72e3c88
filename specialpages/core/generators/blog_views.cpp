// The view sub-pages of a blog or photoblog as the body of a PHP array, one
// entry per view: "menu name"=>array("id"=>…, "view"=>…, limits and order).
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/table/page_cursor.h"
#include "specialpages/core/generators/blog_page.h"
#include "specialpages/core/generators/script_literals.h"
#include "specialpages/core/generators/special_page_frame.h"
#include "specialpages/core/settings_panel/setting_defaults.h"

namespace vlm {

namespace {

// PhpTextContent supplies the content without quotes, and the quotes are added here. Both the
// array's keys and its text values go through this.
std::string Quoted(const std::string& text) { return "\"" + PhpTextContent(text) + "\""; }

// The value is inserted as it is, so callers quote texts themselves and pass numbers and switches
// bare.
std::string Pair(const char* key, const std::string& value) { return std::string("\"") + key + "\"=>" + value; }

// The view's setting, or its tab's default (setting_defaults.h).
// Fallback for a key the view's tab does not store.
std::string ViewSetting(const std::string& settings, int pageType, const char* key, const char* fallback = "") {
  return sp_panel::SettingOrDefault(settings, pageType, key, {}, fallback);
}

// Parsing and printing again makes sure that a bare integer lands in the array, with 0 for text
// that is not a number.
std::string ParsedSetting(const std::string& settings, int pageType, const char* key, const char* fallback = "") {
  return std::to_string(ParseInt(ViewSetting(settings, pageType, key, fallback), 0));
}

// Frame: the view page's own built page, which frames the posts the view shows.
std::string ViewEntry(int id, int pageType, const std::string& menuName, const std::string& settings,
                      const std::string& frame) {
  const auto setting = [&](const char* key) { return ViewSetting(settings, pageType, key); };
  std::string maxEntries;
  if (pageType == page_type::kPhotoblogEntry) {
    const std::string stored = setting("MAX_THUMB_ON_FRONTPAGE");
    // For a photoblog view anything below 1, including text that is not a number, means
    // practically no limit: "0" becomes 100000, while "12" goes through PhpNumber.
    maxEntries = ParseInt(stored, 0) < 1 ? "100000" : PhpNumber(stored, "1");
  } else {
    // The inner call passes empty settings on purpose: it yields the tab's default, which serves
    // as the fallback when the view's own value is unusable.
    maxEntries = PhpNumber(setting("MAX_ENTRIES_ONPAGE"), ParsedSetting({}, pageType, "MAX_ENTRIES_ONPAGE"));
  }
  // The comparison is exact; every value other than "title" orders the view by creation date.
  const bool byTitle = setting("USECRDATE_INRSS") == "title";
  // The keys go into the generated PHP letter for letter, "sidebarLenght" included, so renaming
  // one changes the format of the array that the script receives.
  const std::string pairs[] = {
      Pair("id", Quoted(std::to_string(id))),
      Pair("view", Quoted(menuName)),
      Pair("maxEntries", maxEntries),
      Pair("maxLines", ParsedSetting(settings, pageType, "MAX_LINES_PERENTRY", "5")),
      Pair("maxRecent", ParsedSetting(settings, pageType, "MAX_RECENT_ENTRIES")),
      Pair("maxComments", ParsedSetting(settings, pageType, "MAX_RECENT_COMMENTS")),
      Pair("excerptOnFront", PhpSwitch(setting("USE_EXCERPT_ON_FRONTPAGE"))),
      Pair("sidebarLenght", ParsedSetting(settings, pageType, "MAX_SIDEBAR_ENTRIES_LEN")),
      Pair("reversed", PhpSwitch(setting("REVERSED"))),
      Pair("orderBy", Quoted(byTitle ? "title" : "creation_date")),
      Pair("columns", Quoted(setting("COLUMNS"))),
      Pair("linked_to_view", Quoted(setting("LINKEDTOVIEW"))),
      Pair("frame", Quoted(frame)),
  };
  std::string entry = Quoted(menuName) + "=>array(";
  for (size_t i = 0; i < std::size(pairs); ++i) entry += (i ? "," : "") + pairs[i];
  return entry + "),";
}

}  // namespace

// The cursor must stand on the blog's own record when this is called, because the walk starts with
// the record after it. The first record that is not on level 2 ends the walk, while level-2
// records of other types are only skipped.
std::string TBlogPage::BuildBlogViews() {
  Dataset& pages = *DataSet;
  const int blogId = PageIdOf(pages);
  std::string views;
  for (pages.Next(); !pages.Eof() && pages.FieldByName("W_MENULEVEL").AsInteger() == 2; pages.Next()) {
    const int type = PageTypeOf(pages);
    if (type != page_type::kBlogEntry && type != page_type::kPhotoblogEntry) continue;
    const int id = PageIdOf(pages);
    views += ViewEntry(id, type, pages.FieldByName("W_MENUNAME").AsString(), pageSettingsStore().GetPageSettings(id),
                       SpecialPageFrameFile(pages));
  }
  // Each entry ends with a comma, so the last one is dropped. Without any views the result is
  // empty, and pop_back must not be called on an empty string.
  if (!views.empty()) views.pop_back();
  // The loop leaves the cursor behind the last view or at the end of the table, so the blog is
  // found again by the id saved at the start.
  LocatePage(pages, blogId);
  return views;
}

}  // namespace vlm
