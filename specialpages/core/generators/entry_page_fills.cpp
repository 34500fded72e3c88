/*
 * Collects the replacements that entry pages have in common, without touching the script itself:
 * the functions only read settings from the page and return or extend lists, which the caller
 * joins and hands to ApplyFills. Some entries fill a %NAME% placeholder; others look for a PHP
 * assignment with its default value and put a new value in its place, and several of those are
 * added only when the setting asks for a change. The order of the joined lists matters where
 * several kFirst entries share one placeholder.
 */
#include "specialpages/core/generators/entry_page_fills.h"

#include "foundation/core/text/numbers/number_text.h"
#include "specialpages/core/generators/script_literals.h"
#include "specialpages/core/generators/special_page_script.h"

namespace vlm {

using enum FillMode;

// With the name timeline_tsize, default 60 and a setting of 80, "$timeline_tsize=60;" becomes
// "$timeline_tsize=80;". The default must be the very number written in the template, or the
// search text finds nothing.
void AddNumberAssignment(std::vector<ScriptFill>& fills, const SpecialPageScript& page, const std::string& name,
                         const std::string& key, int defaultValue) {
  // The default is also what IntSetting gets as its fallback, so a missing setting ends in the
  // return below and adds no entry.
  const int n = page.IntSetting(key, std::to_string(defaultValue));
  if (n == defaultValue) return;
  const std::string assignment = "$" + name + "=";
  // The semicolon belongs to the search text, so that a default of 60 does not match the start of
  // 600.
  fills.push_back({assignment + std::to_string(defaultValue) + ";", assignment + std::to_string(n) + ";", kAll});
}

std::vector<ScriptFill> EntryHeadFills(const SpecialPageScript& page) {
  std::vector<ScriptFill> fills = {
      {"%ID%", std::to_string(page.PageId), kAll},
      {"%BLOG_OWNER_EMAIL%", page.SubjectLiteral("BLOG_OWNER_EMAIL"), kAll},
      {"%BLOG_FROM_EMAIL%", page.SubjectLiteral("BLOG_FROM_EMAIL"), kAll},
  };
  // Only the exact text "TRUE" reverses the timeline; other spellings leave the template's false
  // in place.
  if (page.Setting("TL_REVERSED") == "TRUE")
    fills.push_back({"$timeline_reversed=false;", "$timeline_reversed=true;", kAll});
  fills.push_back({"%REVERSED%", page.SwitchSetting("REVERSED"), kAll});
  // Takes only the first occurrence, so a caller can fill later ones with entries of its own, as
  // the photoblog does.
  fills.push_back({"%USECRDATE_INRSS%", PhpText(page.Setting("USECRDATE_INRSS", "false")), kFirst});
  return fills;
}

// The flag goes both to the caller and into "%CACHE_RSS%", so the script and the data files made
// from the flag agree about the cache.
std::vector<ScriptFill> EntryLimitFills(const SpecialPageScript& page, bool& rssCache) {
  rssCache = ParseBoolExpr(page.Setting("CACHE_RSS", "FALSE"));
  return {
      {"%MAX_ENTRIES_ONPAGE%", page.NumberSetting("MAX_ENTRIES_ONPAGE"), kAll},
      {"%MAX_SEARCH_RESULTS%", page.NumberSetting("MAX_SEARCH_RESULTS", "10"), kAll},
      {"%MAX_RECENT_ENTRIES%", page.NumberSetting("MAX_RECENT_ENTRIES"), kAll},
      {"%MAX_RECENT_COMMENTS%", page.NumberSetting("MAX_RECENT_COMMENTS"), kAll},
      {"%ENUPLOADFILE%", page.SwitchSetting("ENUPLOADFILE", "TRUE"), kAll},
      {"%CACHE_RSS%", BoolToText(rssCache), kAll},
      {"%MAX_LINES_PERENTRY%", page.NumberSetting("MAX_LINES_PERENTRY"), kAll},
      {"%USE_EXCERPT_ON_FRONTPAGE%", page.SwitchSetting("USE_EXCERPT_ON_FRONTPAGE", "FALSE"), kAll},
      {"%USE_EXCERPT_IN_RSS%", page.SwitchSetting("USE_EXCERPT_IN_RSS", "FALSE"), kAll},
  };
}

std::vector<ScriptFill> EntryTailFills(const SpecialPageScript& page, const std::string& columnsAssignment,
                                       const std::string& kindName, const std::string& linkFileName) {
  std::vector<ScriptFill> fills;
  // One column is what the template already has, so 1, 0 and negative numbers add no entry.
  if (const int columns = page.IntSetting("COLUMNS", "1"); columns > 1) {
    // Keeps the text up to and including the equals sign: "$bcolumns=1;" gives "$bcolumns=", and
    // three columns make "$bcolumns=3;". The argument must contain an equals sign, or the name
    // comes out empty and the replacement loses its variable.
    const std::string name = columnsAssignment.substr(0, columnsAssignment.find('=') + 1);
    fills.push_back({columnsAssignment, name + std::to_string(columns) + ";", kAll});
  }
  // The image width is rewritten even when it is not set, in which case 120 replaces 120. Its
  // search text has no semicolon, so the replacement has none either.
  fills.insert(fills.end(), {
                                {"%MAX_SIDEBAR_ENTRIES_LEN%", page.NumberSetting("MAX_SIDEBAR_ENTRIES_LEN", "0"), kAll},
                                {"%USEHTML_INRSS%", page.SwitchSetting("USEHTML_INRSS", "false"), kFirst},
                                {"%MAX_ITEMS_INRSS%", page.NumberSetting("MAX_ITEMS_INRSS"), kAll},
                                {"$rss_image_width=120",
                                 "$rss_image_width=" + page.NumberSetting("RSS_SCALEWIDTH", "120"), kAllAnyCase},
                            });
  // PhpText yields a literal with its own quotes, which is why the search text includes the empty
  // pair of quotes. Without a linked view the template's assignment stays.
  if (const std::string view = page.Setting("LINKEDTOVIEW"); !view.empty())
    fills.push_back({"$linked_to_view=\"\";", "$linked_to_view=" + PhpText(view) + ";", kFirst});
  fills.insert(fills.end(), {
                                {"%MAX_LINES_RSSDESC%", page.NumberSetting("MAX_LINES_RSSDESC"), kFirst},
                                {"%PAGETYPE%", PhpText(kindName), kFirst},
                                {"%ENABLE_COMMENTS%", page.SwitchSetting("ENABLE_COMMENTS"), kFirst},
                                {"%REQUIRE_APPROVAL%", page.SwitchSetting("REQUIRE_APPROVAL"), kFirst},
                                {"%FORBID_URLS%", page.SwitchSetting("FORBID_URLS"), kFirst},
                                {"%NOTIFY_POST%", page.SwitchSetting("NOTIFY_POST", "TRUE"), kFirst},
                                {"%NOTIFY_COMMENT%", page.SwitchSetting("NOTIFY_COMMENT"), kFirst},
                                {"%NOTIFY_TRACK%", page.SwitchSetting("NOTIFY_TRACK", "TRUE"), kFirst},
                                {"%EMAIL_ENABLED%", page.SwitchSetting("EMAIL_ENABLED"), kFirst},
                            });
  // Added only when the switch is on, since the template's assignment already says false.
  if (ParseBoolExpr(page.Setting("MINI_EDITOR")))
    fills.push_back({"$mini_editor=false;", "$mini_editor=true;", kFirst});
  // "%ARCHIVENAME%" is the page id plus one: page 41 gives 42.
  fills.insert(fills.end(), {
                                {"%REQUIRE_EMAIL%", page.SwitchSetting("REQUIRE_EMAIL", "TRUE"), kFirst},
                                {"%MUST_BE_LOGGED%", page.SwitchSetting("MUST_BE_LOGGED", "FALSE"), kFirst},
                                {"%HIDE_NOT_LOGGED%", page.SwitchSetting("HIDE_NOT_LOGGED", "FALSE"), kFirst},
                                {"%NOTIFICATION_SUBJECT%", page.SubjectLiteral("NOTIFICATION_SUBJECT"), kFirst},
                                {"%NOTIFICATION_MESSAGE%", page.MessageLiteral("NOTIFICATION_MESSAGE"), kFirst},
                                {"%PAGENAMESCRIPT%", PhpText(linkFileName), kFirst},
                                {"%ARCHIVENAME%", std::to_string(page.PageId + 1), kFirst},
                            });
  return fills;
}

}  // namespace vlm
