// Every setting a special page's build writes into the page's script must be
// read by the engine that runs the page, or be one the program itself uses:
// a value the engine never reads is a control of the settings tab that does
// nothing. Each kind is built with every setting of its tab changed from its
// default, so a setting that switches a part of the script on is seen too.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "foundation/core/text/search/text_search.h"
#include "specialpages/core/settings_panel/setting_rows.h"
#include "specialpages/tests/engine_sources.h"
#include "specialpages/tests/special_site.h"

namespace vlm {
namespace {

using sp_panel::RowKind;

struct EngineKind {
  const char* name;
  int pageType;
  int pageId;
  std::string script;       // the built page script, in web/
  std::string settingsVar;  // the script's settings array
  std::string engine;       // the engine's source in the shared templates
  std::string extraSettings;  // settings of the page set outside its tab
  // Keys the engine does not read, with the reason.
  std::map<std::string, std::string> notRead;
};

void PrintTo(const EngineKind& kind, std::ostream* os) { *os << kind.name; }

std::vector<EngineKind> Kinds() {
  return {
      {"calendar", 136, 40, "vlm_calendar/40_calendar.php", "calendar_settings", "vlm_calendar/calendar_src.php",
       "NOEVENTS_MSG=Nothing%20yet\r\nRESERVATIONS_CAPTCHA=TRUE\r\n",
       {}},
      {"guestbook", 144, 42, "guestbook/42_guestbook.php", "entries_settings", "guestbook/guestbook_src.php",
       "COLUMNS=2\r\nWALL=TRUE\r\nTIMELINE_TSIZE=80\r\nTIMELINE_ZOOM=2\r\nTL_REVERSED=TRUE\r\nREVERSED=TRUE\r\n"
       "MAX_SEARCH_RESULTS=4\r\nMAX_SIDEBAR_ENTRIES_LEN=40\r\nUSE_EXCERPT_ON_FRONTPAGE=TRUE\r\n"
       "GUESTBOOK_THEME=Blue\r\nNOTIFY_POST=FALSE\r\nMUST_BE_LOGGED=TRUE\r\n",
       {{"notify_trackback", "a blog's setting in the entry pages' shared script; a guestbook takes no trackbacks"},
        {"order", "the same setting as rss_creation_date, which the feed reads"}}},
      {"blog", 137, 44, "documents/44_blog.php", "entries_settings", "blog/blog_src.php", "", {}},
      {"photoblog", 138, 47, "photoblog/47_photoblog.php", "entries_settings", "photoblog/photoblog_src.php", "", {}},
      {"podcast", 143, 48, "podcast/48_podcast.php", "entries_settings", "blog/blog_src.php", "", {}},
      {"survey", 147, 41, "documents/41_survey.php", "survey_settings", "survey/survey_src.php", "", {}},
      {"editable page", 20, 49, "edit.php", "oep_settings", "vlmedit_innova_src.php", "",
       {}},
  };
}

// A value of the row other than its default.
std::string NonDefault(const sp_panel::SettingRow& row) {
  const std::string fallback(row.defaultValue);
  switch (row.kind) {
    case RowKind::kSwitch: return fallback == "TRUE" ? "FALSE" : "TRUE";
    case RowKind::kLimit:
    case RowKind::kNumber:
    case RowKind::kScaleWidth: return fallback == "3" ? "4" : "3";
    case RowKind::kItemIndex: return fallback == "2" ? "1" : "2";
    case RowKind::kItemText: {
      const std::string items(row.items);
      const size_t bar = items.rfind('|');
      return bar == std::string::npos ? "" : items.substr(bar + 1);
    }
    case RowKind::kAddress: return "owner@example.com";
    case RowKind::kText: return "320";
    case RowKind::kQuotedText: return "changed";
    case RowKind::kMailText: return "Changed%20text";
    default: return "";
  }
}

std::string EveryTabSettingChanged(int pageType) {
  std::string settings;
  for (const sp_panel::SettingRow& row : sp_panel::PageForKind(pageType)->rows) {
    if (row.key.empty() || !sp_panel::RowApplies(row, pageType)) continue;
    if (const std::string value = NonDefault(row); !value.empty())
      settings += std::string(row.key) + "=" + value + "\r\n";
  }
  return settings;
}

// The keys of the script's settings array.
std::set<std::string> ScriptKeys(const std::string& script, const std::string& var) {
  std::set<std::string> keys;
  const size_t start = script.find("$" + var + " = array(");
  const size_t end = script.find("\n);", start);
  if (start == std::string::npos || end == std::string::npos) return keys;
  const std::string body = script.substr(start, end - start);
  static const std::regex key(R"(\n\s*'([a-z0-9_]+)'\s*=>)");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), key); it != std::sregex_iterator(); ++it)
    keys.insert((*it)[1]);
  return keys;
}

class EngineSettings : public ::testing::TestWithParam<EngineKind> {};

TEST_P(EngineSettings, EveryKeyOfThePageScriptIsReadByItsEngine) {
  const EngineKind& kind = GetParam();
  testing::SpecialSite site;
  site.UseShippedTemplates();
  site.store.PutPageSettings(kind.pageId, EveryTabSettingChanged(kind.pageType) + kind.extraSettings);
  site.Generate(kind.pageId);

  ASSERT_TRUE(site.HasWeb(kind.script)) << kind.script;
  EXPECT_EQ(site.LintErrors(kind.script), "");
  const std::set<std::string> keys = ScriptKeys(site.ReadWeb(kind.script), kind.settingsVar);
  ASSERT_FALSE(keys.empty()) << "no $" << kind.settingsVar << " in " << kind.script;
  const std::string engine = testing::EngineSourceText(kind.engine);
  std::vector<std::string> unread;
  for (const std::string& key : keys)
    if (!Contains(engine, "'" + key + "'") && !kind.notRead.contains(key)) unread.push_back(key);
  EXPECT_TRUE(unread.empty()) << kind.name << " engine reads none of: " << ::testing::PrintToString(unread);
  for (const auto& [key, reason] : kind.notRead) {
    EXPECT_TRUE(keys.contains(key)) << key << " is listed (" << reason << ") but no longer written";
    EXPECT_FALSE(Contains(engine, "'" + key + "'")) << key << " is listed (" << reason << ") but read now";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EngineSettings, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<EngineKind>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace vlm
