/*
 * Tests the per-language lists of web.ini. The lists are matched by position: the second entry of
 * each belongs to the second language, so adding, moving or deleting a language has to change them
 * together. Tests write a web.ini, open it and compare the lists as text, and some also check the
 * file to see what the operation saved by itself.
 */
#include <gtest/gtest.h>

#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

// The entries within most lists differ from one another, so a list left out of a reordering shows
// up at once.
constexpr const char* kThreeLanguages =
    "WEBDEFTEMPLATE=tpl\n"
    "SITELANGUAGES=English|Deutsch|Suomi|\n"
    "FOOTERS=22|23|24|\n"
    "LANG_CHARSETS=0|0|0|\n"
    "LANG_HTML=en|de|fi|\n"
    "LANG_SEARCHID=1|2|3|\n"
    "LANG_SITENAMES=One|Eins|Yksi|\n"
    "LANG_MONTH_LABELS=a|b|c|\n";

TEST(WebIniLanguagesTest, MissingListsAreCompletedPerLanguage) {
  SettingsSandbox box;
  // LANG_SEARCHID is there but empty, while other lists are missing altogether. The two are
  // treated differently: a missing list gets default values.
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\nSITELANGUAGES=English|Klingon|\nLANG_SEARCHID=\nCOMPANYNAME=Acme\n");
  auto ini = box.Open();
  EXPECT_EQ(ini->LANG_CHARSETS, "0|0|");
  EXPECT_EQ(ini->LANG_TINY, "en|en|");
  EXPECT_EQ(ini->LANG_DATEFORMAT, "dd.mm.yy|dd.mm.yy|");
  EXPECT_EQ(ini->LANG_TIMEFORMAT, "0|0|");
  EXPECT_EQ(ini->LANG_HTML, "en|en|");
  EXPECT_EQ(ini->LANG_SEARCHID, "||") << "an empty list keeps empty entries";
  EXPECT_EQ(ini->LANG_SITENAMES, "Acme|Acme|") << "migrated from the older single name";
  // The footers are not filled up for the second language, since a made-up id would point to no
  // page.
  EXPECT_EQ(ini->FOOTERS, "22|");
  // An empty search id is written out as 0.
  EXPECT_EQ(ini->GetSearchIdList(), "\"0\",\"0\"");
}

TEST(WebIniLanguagesTest, OlderPerLanguageCharsetsAreMigrated) {
  SettingsSandbox box;
  // The first language has a charset of its own, 204. The second has an empty entry and takes the
  // common value, 238.
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\nSITELANGUAGES=A|B|\nCHARSET=238\nLANGUAGE_CHARSETS=204||\nLANG_TINY=\n");
  auto ini = box.Open();
  EXPECT_EQ(ini->LANG_CHARSETS, "204|238|");
  EXPECT_EQ(ini->LANG_TINY, "||");
}

TEST(WebIniLanguagesTest, MovingTheThirdBeforeTheFirstReordersEveryList) {
  SettingsSandbox box;
  box.WriteWebIni(kThreeLanguages);
  auto ini = box.Open();
  // The third entry goes to the front and the other two move up one place, so 1, 2, 3 becomes 3,
  // 1, 2 in every list.
  ini->MoveLanguage(u"Suomi", u"English");
  EXPECT_EQ(ini->SITELANGUAGES, "Suomi|English|Deutsch|");
  EXPECT_EQ(ini->FOOTERS, "24|22|23|");
  EXPECT_EQ(ini->LANG_HTML, "fi|en|de|");
  EXPECT_EQ(ini->LANG_SEARCHID, "3|1|2|");
  EXPECT_EQ(ini->LANG_SITENAMES, "Yksi|One|Eins|");
  EXPECT_EQ(ini->LANG_MONTH_LABELS, "c|a|b|");
  // There was no call to save, so the move itself has written the file.
  EXPECT_NE(box.ReadWebIni().find("\r\nSITELANGUAGES=Suomi|English|Deutsch|\r\n"), std::string::npos);

  // Moving a language before itself or before an unknown one changes nothing.
  ini->MoveLanguage(u"Suomi", u"Suomi");
  EXPECT_EQ(ini->SITELANGUAGES, "Suomi|English|Deutsch|");
  ini->MoveLanguage(u"Suomi", u"Nowhere");
  EXPECT_EQ(ini->SITELANGUAGES, "Suomi|English|Deutsch|");
}

TEST(WebIniLanguagesTest, AddingThenDeletingLeavesTheFileAsItWas) {
  SettingsSandbox box;
  box.WriteWebIni(kThreeLanguages);
  // The file is saved once first, because the hand-written text lacks lines that saving adds and
  // could not be compared with later.
  box.Open()->SaveSettings();
  const std::string before = box.ReadWebIni();

  auto ini = box.Open();
  // The "40" is the footer id, which DeleteLanguage hands back further down.
  ini->AddLanguage(u"Français", "40", 0, 0, 41, 42, 43);
  EXPECT_EQ(ini->GetLanguageCount(), 4);
  // Names are stored percent-encoded in UTF-8, so the one letter ç becomes %C3%A7.
  EXPECT_EQ(ini->SITELANGUAGES, "English|Deutsch|Suomi|Fran%C3%A7ais|");
  EXPECT_EQ(ini->GetLanguageName(4), "Français");
  EXPECT_EQ(ini->LANG_INNOVA, "0|0|0|4|");
  EXPECT_EQ(ini->LANG_INTERFACE, "0|0|0|4|");
  EXPECT_EQ(ini->LANG_TINY, "en|en|en|fr|");
  EXPECT_EQ(ini->GetTimeFormatList(), "\"24\",\"24\",\"24\",\"24\"");
  // Positions count from 1, and the name is found whatever its case.
  EXPECT_EQ(ini->GetLanguageIndex(u"français"), 4);
  EXPECT_EQ(ini->GetInterfaceLanguageCode(4), "FR");

  std::string footer;
  ini->DeleteLanguage(u"Français", footer);
  EXPECT_EQ(footer, "40");
  EXPECT_EQ(box.ReadWebIni(), before);
}

TEST(WebIniLanguagesTest, LookupsByNameAndPosition) {
  SettingsSandbox box;
  // The added date formats end in an empty entry for the third language, and the time formats mix
  // both values.
  box.WriteWebIni(std::string(kThreeLanguages) +
                  "LANG_DATEFORMAT=dddd, dd mmmm yyyy|mm/dd/yyyy||\nLANG_BIDIMODE=0|0|1|\nLANG_TIMEFORMAT=0|1|0|\n");
  auto ini = box.Open();
  // The format is rewritten for the script's date picker: dddd becomes DD, mmmm becomes MM and
  // yyyy becomes yy.
  EXPECT_EQ(ini->GetJsDateFormat(u"english"), "DD, dd MM yy");
  EXPECT_EQ(ini->GetJsDateFormat(u"Deutsch"), "mm/dd/yy");
  EXPECT_EQ(ini->GetJsDateFormat(u"Suomi"), "mm/dd/yy") << "an empty format";
  EXPECT_EQ(ini->GetLanguageBidiMode(u"Suomi"), 1);
  // Zero means not found, for an empty name as well as for an unknown one.
  EXPECT_EQ(ini->GetLanguageIndex(u""), 0);
  EXPECT_EQ(ini->GetLanguageIndex(u"Nowhere"), 0);
  EXPECT_EQ(ini->GetFooterCharset("23"), 0);
  EXPECT_EQ(ini->GetFooterLanguageName("23"), u"Deutsch");
  // A position past the end gives en and does not fail.
  EXPECT_EQ(ini->GetHtmlLanguageCode(9), "en");
  EXPECT_EQ(ini->GetLanguageList(), u"\"English\",\"Deutsch\",\"Suomi\"");
  EXPECT_EQ(ini->GetTimeFormatList(), "\"24\",\"12\",\"24\"");
  // An empty format reads as dd.mm.yy in this list, although the script format above falls back to
  // mm/dd/yy.
  EXPECT_EQ(ini->GetDateFormatList(), "\"dddd, dd mmmm yyyy\",\"mm/dd/yyyy\",\"dd.mm.yy\"");
  int position = 0;
  std::string code;
  ini->GetTinyLanguage(u"Deutsch", position, code);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(code, "en");

  ini->RenameLanguage(2, u"Deutsch (DE)");
  EXPECT_EQ(ini->SITELANGUAGES, "English|Deutsch%20%28DE%29|Suomi|");
  EXPECT_EQ(ini->GetLanguageDisplayName(2), u"Deutsch (DE)");
  ini->SetLanguageErrorId(3, 77);
  EXPECT_EQ(ini->GetErrorIdList(), "\"0\",\"0\",\"77\"");
}

TEST(WebIniLanguagesTest, CollectLanguagesTakesEachPageLanguageOnce) {
  SettingsSandbox box;
  box.WriteWebIni(kThreeLanguages);
  auto ini = box.Open();
  // Covers an empty language, which is skipped, and a repeated one. The order is that of first
  // appearance.
  const std::string column[] = {"Deutsch", "", "English", "Deutsch"};
  ini->CollectLanguages(column);
  EXPECT_EQ(ini->SITELANGUAGES, "Deutsch|English|");
  // With no pages at all one language has to remain, and that is English.
  ini->CollectLanguages({});
  EXPECT_EQ(ini->SITELANGUAGES, "English|");
  // One name contains the other, so looking for "English" inside the list text would wrongly leave
  // it out.
  const std::string similar[] = {"Old English", "English"};
  ini->CollectLanguages(similar);
  EXPECT_EQ(ini->SITELANGUAGES, "Old English|English|");
}

}  // namespace
}  // namespace vlm
