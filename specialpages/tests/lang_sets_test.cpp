#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "site/core/ports/page_services.h"
#include "site/testing/settings_sandbox.h"
#include "specialpages/core/languages/lang_arrays.h"
#include "specialpages/core/languages/lang_set_file.h"
#include "specialpages/tests/engine_sources.h"

namespace vlm {
namespace {

constexpr const char* kRequestSet =
    "[keys]\r\nsend|title|path|quote||\r\n[END]\r\n"
    "[keys_user]\r\nlogin|only english|\r\n[end]\r\n"
    "[EN]\r\nsend=Send\r\ntitle=Title\r\npath=C:\\\r\nquote=Say \"hi\" \\39ok\\39\r\nlogin=Log in\r\n"
    "only english=English only\r\n[end]\r\n"
    "[DE]\r\nsend=Senden\r\nlogin=Anmelden\r\n[end]\r\n";

constexpr const char* kGlobalSet =
    "[keys_search]\r\nSearch|Results|\r\n[end]\r\n"
    "[keys_reg]\r\nlogin|\r\n[end]\r\n"
    "[keys_forms]\r\nrequired|\r\n[end]\r\n"
    "[keys_months]\r\nMay|\r\n[end]\r\n"
    "[EN]\r\nSearch=Search\r\nResults=It's \"found\"\r\nlogin=Login\r\nrequired=Required\r\nMay=May\r\n[end]\r\n"
    "[DE]\r\nSearch=Suche\r\nlogin=Anmelden\r\nMay=Mai\r\n[end]\r\n";

class LangSets : public ::testing::Test {
 protected:
  void Open(const std::string& extra = "") {
    sandbox.WriteWebIni("SITELANGUAGES=English|Deutsch|\r\nLANG_INTERFACE=0|5|\r\nLANG_CHARSETS=0|0|\r\n" + extra);
    settings = sandbox.Open();
  }
  void SetUp() override {
    for (const char* suffix : {"", ".uni"}) {
      sandbox.root.Write(std::string("app/presets/request_lang_set.txt") + suffix, kRequestSet);
      sandbox.root.Write(std::string("app/presets/global_lang_set.txt") + suffix, kGlobalSet);
    }
    Open();
  }
  testing::SettingsSandbox sandbox;
  std::unique_ptr<TWebIni> settings;
};

TEST_F(LangSets, PageArrayTakesOverridesThenLanguageThenEnglishThenKey) {
  // Page texts in German: the override wins, a missing German text falls back
  // to English, a text ending in a backslash gives its key, quotes are made safe.
  const std::string page = "LANGUAGE_NEW=\"title\"=>\"Mein%20Titel\",\"send\"=>\"\"\r\n";
  EXPECT_EQ(BuildPageLangArray(*settings, false, page, "LANGUAGE_NEW", 18, 2, "phone|"),
            "\"send\"=>\"Senden\",\"title\"=>\"Mein Titel\",\"path\"=>\"path\","
            "\"quote\"=>\"Say &quot;hi&quot; 'ok'\",,\"phone\"=>\"phone\"");
  // An override ending in a backslash gives the key too; users' keys of English.
  EXPECT_EQ(BuildPageLangArray(*settings, true, "LANGUAGE_USER=\"login\"=>\"In%5C\"", "LANGUAGE_USER", 18, 1, ""),
            "\"login\"=>\"login\",\"only english\"=>\"English only\"");
  // A page type without a set has no keys but the extra ones.
  EXPECT_EQ(BuildPageLangArray(*settings, false, "", "LANGUAGE_NEW", 99, 1, "a|"), "\"a\"=>\"a\"");
}

TEST_F(LangSets, LabelEditorArrayKeepsEditedTextAndFallsBackOnlyForUserKeys) {
  EXPECT_EQ(BuildLangSetArray(*settings, false, "\"a\"=>\"b\"", 18, 2), "\"a\"=>\"b\"");
  EXPECT_EQ(BuildLangSetArray(*settings, false, "  text  ", 18, 2), "");
  EXPECT_EQ(BuildLangSetArray(*settings, false, " ", 18, 2),
            "\"send\"=>\"Senden\",\"title\"=>\"title\",\"path\"=>\"path\",\"quote\"=>\"quote\"");
  EXPECT_EQ(BuildLangSetArray(*settings, true, "", 18, 2),
            "\"login\"=>\"Anmelden\",\"only english\"=>\"English only\"");
}

TEST_F(LangSets, GlobalArraysInEachMode) {
  Open("LANG_SEARCH_LABELS=|\"Search\"=>\"Finden\"|\r\nLANG_MONTH_LABELS=|\"May\"=>\"Wonnemond\"|\r\n");
  EXPECT_EQ(BuildGlobalLangArrays(*settings, kLangArraysSearch, 1),
            "\"0\"=>array(\"Search\"=>\"Search\",\"Results\"=>\"It's &quot;found&quot;\"),"
            "\"1\"=>array(\"Search\"=>\"Finden\",\"Results\"=>\"It's &quot;found&quot;\")");
  EXPECT_EQ(
      BuildGlobalLangArrays(*settings, kLangArraysRegistration, 1, "city|"),
      "\"0\"=>array(\"login\"=>\"Login\",\"city\"=>\"city\"),\"1\"=>array(\"login\"=>\"Anmelden\",\"city\"=>\"city\")");
  EXPECT_EQ(BuildGlobalLangArrays(*settings, kLangArraysForms | kLangArraysAllLanguages, 1),
            "\"0\"=>array(\"required\"=>\"Required\"),\"1\"=>array(\"required\"=>\"Required\")");
  EXPECT_EQ(BuildGlobalLangArrays(*settings, kLangArraysForms, 2), "\"required\"=>\"Required\",\"May\"=>\"Wonnemond\"");
  EXPECT_EQ(BuildGlobalLangArrays(*settings, 0, 1), "\"May\"=>\"May\"");

  // A site without English still gets the English registration texts.
  sandbox.WriteWebIni("SITELANGUAGES=Deutsch|\r\nLANG_INTERFACE=5|\r\nLANG_CHARSETS=0|\r\n");
  settings = sandbox.Open();
  EXPECT_EQ(BuildGlobalLangArrays(*settings, kLangArraysRegistration, 1),
            "\"0\"=>array(\"login\"=>\"Anmelden\"),\"EN\"=>array(\"login\"=>\"Login\")");
}

TEST_F(LangSets, SearchArrayIsPercentEncoded) {
  EXPECT_EQ(BuildSearchLangArray(*settings, "deutsch"),
            "\"Search\"=>\"Suche\"\"Results\"=>\"It%5C%27s%20%26quot%3Bfound%26quot%3B\"");
  // An unknown language has no block of its own: English texts.
  EXPECT_EQ(BuildSearchLangArray(*settings, "klingon"),
            "\"Search\"=>\"Search\"\"Results\"=>\"It%5C%27s%20%26quot%3Bfound%26quot%3B\"");
}

TEST_F(LangSets, InstallCopiesTheUtf8SetUnderThePlainNameOnlyWhenSizesDiffer) {
  Open("UNICODE2=TRUE\r\n");
  sandbox.root.Write("app/presets/lister_lang_set.txt.uni", "[keys]\r\na|\r\n[end]\r\n");
  const std::string target = sandbox.Project() + "web/vlm_data/lister_lang_set.txt";
  InstallLangSetFile(*settings, 190);
  EXPECT_EQ(LoadTextFile(target), "[keys]\r\na|\r\n[end]\r\n");

  sandbox.root.Write("app/data/Site/web/vlm_data/lister_lang_set.txt", "[keys]\r\nb|\r\n[end]\r\n");
  InstallLangSetFile(*settings, 190);
  EXPECT_EQ(LoadTextFile(target), "[keys]\r\nb|\r\n[end]\r\n");  // same size: kept

  sandbox.root.Write("app/presets/lister_lang_set.txt.uni", "[keys]\r\nab|\r\n[end]\r\n");
  InstallLangSetFile(*settings, 190);
  EXPECT_EQ(LoadTextFile(target), "[keys]\r\nab|\r\n[end]\r\n");

  InstallLangSetFile(*settings, 5);  // no set for this type, nothing happens
  EXPECT_FALSE(std::filesystem::exists(sandbox.Project() + "web/vlm_data/.txt"));
}

// The sets the program ships: every key has an English text, and the 8-bit
// copy holds the same keys as the UTF-8 one. A page kind's set has user
// labels too, which a plain click on Labels edits.
TEST(ShippedLangSets, EveryKeyHasAnEnglishText) {
  const std::string presets = std::string(VLM_PROGRAM_DATA_DIR) + "presets/";
  for (const char* name : {"request_lang_set.txt", "newsletter_lang_set.txt", "oep_lang_set.txt", "cal_lang_set.txt",
                           "blog_lang_set.txt", "photo_lang_set.txt", "guest_lang_set.txt", "survey_lang_set.txt",
                           "lister_lang_set.txt", "global_lang_set.txt"}) {
    for (const std::string suffix : {"", ".uni"}) {
      const std::string text = LoadTextFile(presets + name + suffix);
      ASSERT_FALSE(text.empty()) << name << suffix;
      if (LangSetBlock(text, "keys_search").empty()) {
        EXPECT_GT(CountSeparators(LangSetBlock(text, "keys_user")), 0) << name << suffix;
      }
      EXPECT_EQ(LangSetBlock(text, "keys_user"), LangSetBlock(LoadTextFile(presets + name), "keys_user")) << name;
      const std::string english = LangSetBlock(text, "EN");
      for (const char* block : {"keys", "keys_user", "keys_search", "keys_reg", "keys_forms", "keys_months"}) {
        const std::string keys = LangSetBlock(text, block);
        for (int i = 1; i <= CountSeparators(keys); ++i)
          EXPECT_FALSE(LangSetText(english, GetField(keys, i)).empty()) << name << suffix << " " << GetField(keys, i);
      }
    }
  }
}

// Every text an engine asks its page's labels for is a key of the engine's
// shipped set, with an English and a German text in both copies, so a
// German page shows no English text and the labels editor lists it.
TEST(ShippedLangSets, EveryTextAnEngineAsksForIsInItsSetInEachLanguage) {
  const std::string presets = std::string(VLM_PROGRAM_DATA_DIR) + "presets/";
  const struct {
    const char* engine;
    const char* set;
  } engines[] = {{"blog/blog_src.php", "blog_lang_set.txt"},
                 {"photoblog/photoblog_src.php", "photo_lang_set.txt"},
                 {"vlm_calendar/calendar_src.php", "cal_lang_set.txt"},
                 {"guestbook/guestbook_src.php", "guest_lang_set.txt"}};
  static const std::regex asked(R"(vlm_posts_label\(\$\w+, '([^']+)')");
  for (const auto& row : engines) {
    const std::string engine = testing::EngineSourceText(row.engine);
    std::set<std::string> keys;
    for (auto it = std::sregex_iterator(engine.begin(), engine.end(), asked); it != std::sregex_iterator(); ++it)
      keys.insert((*it)[1]);
    ASSERT_GT(keys.size(), 10u) << row.engine;
    for (const std::string suffix : {"", ".uni"}) {
      const std::string text = LoadTextFile(presets + row.set + suffix);
      const std::string listed = "|" + LangSetBlock(text, "keys") + LangSetBlock(text, "keys_user");
      for (const std::string& key : keys) {
        EXPECT_NE(listed.find("|" + key + "|"), std::string::npos) << row.set << suffix << " lists no " << key;
        for (const char* language : {"EN", "DE"})
          EXPECT_FALSE(LangSetText(LangSetBlock(text, language), key).empty())
              << row.set << suffix << " " << language << " " << key;
      }
    }
  }
}

}  // namespace
}  // namespace vlm
