#include "site/core/pages/tpage.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "site/core/ports/page_services.h"
#include "site/core/settings/php_key_value_array.h"
#include "site/tests/shop_site.h"

namespace vlm {
namespace {

// Language arrays and settings arrays as the special pages will build them,
// reduced to their arguments.
class RecordingSpecialPages final : public SpecialPageServices {
 public:
  // Installs itself for as long as it lives and puts the previous services back at the end. Nested
  // instances must therefore end in reverse order, as local variables do.
  RecordingSpecialPages() { previous_ = setSpecialPageServices(this); }
  ~RecordingSpecialPages() override { setSpecialPageServices(previous_); }
  std::string BuildPageLangArray(bool userKeys, const std::string&, const std::string& settingName, int languageIndex,
                                 int pageType, const std::string& extraKeys) override {
    return "[" + std::string(userKeys ? "user " : "") + settingName + " " + std::to_string(languageIndex) + " " +
           std::to_string(pageType) + " " + extraKeys + "]";
  }
  std::string BuildGlobalLangArrays(int options, int languageIndex, int charset) override {
    return "[global " + std::to_string(options) + " " + std::to_string(languageIndex) + " " + std::to_string(charset) +
           "]";
  }
  std::string BuildSettingsArray(const std::string& values, const std::string& templateFile) override {
    settingsArrayCalls += values + "@" + templateFile + ";";
    // The value is percent-encoded on purpose: the finished array shows "from list", which proves
    // that the builder's answer is decoded like a stored setting.
    return "\"a\"=>\"from%20list\",";
  }
  std::string settingsArrayCalls;

 private:
  SpecialPageServices* previous_;
};

TEST(TPage, PathMacrosOfAPageInAFolderOfARightToLeftLanguage) {
  testing::ShopSite site;
  TPage page(0, site.Page(131));
  EXPECT_EQ(page.PageFolder, "shop/");
  // One folder down means one step up, and %PAGEDIR% joins both parts into ../shop/.
  EXPECT_EQ(page.RelPath, "../");
  EXPECT_EQ(page.LanguageIndex, 2);
  EXPECT_EQ(page.Charset, 177);
  // Some macros stand here twice because only their first occurrence is replaced; the second
  // %PAGENAME%, %MOBILEMODE% and %CATINMENU% must stay as text. The lower-case %pagedir_rel% shows
  // that letter case does not matter, and $rtl=false has to turn true for this language.
  page.Script =
      "a=%PAGENAME% b=%PAGENAME% d=%PAGEDIR% %pagedir_rel% $rtl=false; r=%RELPATH% e=%PAGE_ENCODING% "
      "m=%MOBILEMODE% %MOBILEMODE% c=%CATINMENU% %CATINMENU% s=%SUBCATINMENU%";
  page.FillPathMacros(false);
  EXPECT_EQ(page.Script,
            "a=131 b=%PAGENAME% d=../shop/ ../shop/ $rtl=true; r=../ e=UTF-8 m=0 %MOBILEMODE% c=FALSE %CATINMENU% "
            "s=FALSE");
  EXPECT_EQ(page.FileName, "131");
  page.Script = "%PAGENAME%";
  page.FillPathMacros(false);
  EXPECT_EQ(page.Script, "131");  // nothing left to cut
}

TEST(TPage, RootPagesAndPageSettings) {
  testing::ShopSite site;
  // Both start switched off: the page's own settings must override the first, and the second makes
  // the encoding Windows-1250 instead of UTF-8.
  site.settings->CATINMENU = false;
  site.settings->UNICODE2 = false;
  site.store.PutPageSettings(31, "CATINMENU=TRUE\r\nSUBCATINMENU=yes\r\n");
  TPage page(1, site.Page(31));
  EXPECT_EQ(page.PageFolder, "");
  page.Script = "[%RELPATH%][%PAGEDIR%] %PAGENAME% $rtl=false; %CATINMENU% %SUBCATINMENU% %PAGE_ENCODING%";
  page.FillPathMacros(true);
  // Switches reach the script in their plain forms only.
  EXPECT_EQ(page.Script, "[../][] my_page $rtl=false; TRUE TRUE Windows-1250");
  // Filling a page has a side effect: its own switch is carried into the shared site settings.
  EXPECT_TRUE(site.settings->CATINMENU);
  site.store.PutPageSettings(31, "CATINMENU=\"; exit; //\r\n");
  TPage hostile(1, site.Page(31));
  hostile.Script = "%CATINMENU% %SUBCATINMENU%";
  hostile.FillPathMacros(true);
  // Text that is no known switch value counts as off, even though the site setting was left on by
  // the page before. SUBCATINMENU is off as well, since the new page settings no longer name it.
  EXPECT_EQ(hostile.Script, "FALSE FALSE");
}

TEST(TPage, LanguageAndEditorMacros) {
  testing::ShopSite site;
  RecordingSpecialPages services;
  TPage page(0, site.Page(131));
  page.Script =
      "%LANGUAGE_ID% %LANGUAGE% %LANGUAGE_USER% %LANGUAGE_USER_COMMON% %LANGUAGE_USER_COMMON% "
      "%EDITOR_LANGUAGE% %TINY_LANG_CODE% {%EDITOR_BACKGROUND%}";
  page.FillEditorMacros();
  // The numbers 136 and 3 return in the expected text as the page type and the options. Of the
  // three fields only those with system 0 are handed on, so phone and city become "phone|city|"
  // and mail is left out.
  page.FillLanguageMacros(136, 3,
                          "<field name=\"phone\" system=\"0\"><field name=\"mail\" system=\"1\">"
                          "<field name=\"city\" system=\"0\">");
  // LANGUAGE_USER_COMMON is filled once and its repeat stays as written. The editor background is
  // a complete CSS declaration, here the white one.
  EXPECT_EQ(page.Script,
            "1 [LANGUAGE_NEW 2 136 phone|city|] [user LANGUAGE_USER 2 136 phone|city|] [global 3 2 177] "
            "%LANGUAGE_USER_COMMON% english english {background: #ffffff;}");

  TPage styled(0, site.Page(31));
  styled.Script = "%Editor_Background%";
  styled.FillEditorMacros();
  EXPECT_EQ(styled.Script, "background: url(x.png) no-repeat;");
}

TEST(TPage, PhpKeyValueArray) {
  testing::ShopSite site;
  RecordingSpecialPages services;
  site.sandbox.root.Write("app/webtemplates/___shared/shop.def",
                          "[keys]\r\na|b||c|\r\n[END]\r\n[values]\r\nx%20y|d\"q|e|f$g|\r\n[END]\r\n");
  // Keys and values pair up by position: a with x%20y, b with d"q, the empty key with e, c with
  // f$g. In the first case the stored a%22b$c is decoded to a"b$c and then escaped for PHP as
  // a\"b\$c, b falls back to its default, and the two backslashes before x become four.
  const struct {
    const char* settings;
    const char* expected;
  } cases[] = {
      // The stored value wins over the default; the empty key keeps its comma.
      {"LISTER=\"a\"=>\"a%22b$c\",\"c\"=>\"\\\\x\",\r\n",
       "\"a\"=>\"a\\\"b\\$c\",\"b\"=>\"d\\\"q\",,\"c\"=>\"\\\\\\\\x\""},
      {"", "\"a\"=>\"from list\",\"b\"=>\"d\\\"q\",,\"c\"=>\"f\\$g\""},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildPhpKeyValueArray("shop.def", c.settings, "LISTER"), c.expected);
  // Without a stored value the template's default list goes through the settings array builder.
  EXPECT_EQ(services.settingsArrayCalls, "x%20y|d\"q|e|f$g|@shop.def;");
}

TEST(TPage, PhpKeyValueArrayStaysTextInPhp) {
  testing::ShopSite site;
  site.sandbox.root.Write("app/webtemplates/___shared/plain.def",
                          "[keys]\r\nk|\r\n[END]\r\n[values]\r\nv|\r\n[END]\r\n");
  // The stored value decodes to ${phpversion()} $x "q followed by two backslashes, which PHP would
  // evaluate inside double quotes if the dollar signs were not escaped.
  const std::string body =
      BuildPhpKeyValueArray("plain.def", "S=\"k\"=>\"%24%7Bphpversion()%7D %24x %22q \\\\\",\r\n", "S");
  // $x is given a value so that an expanded variable would show up as "run" in the output.
  const std::string script =
      site.sandbox.root.Write("check.php", "<?php $x = 'run'; $a = array(" + body + "); echo $a['k'];");
  // -n keeps a local php.ini from changing the result, and 2>&1 brings PHP's messages into the
  // output compared below.
  FILE* php = popen(("php -n -f " + script + " 2>&1").c_str(), "r");
  ASSERT_NE(php, nullptr);
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, php) != nullptr) output += buffer;
  // popen succeeds once the shell starts, so a missing php command shows only here, as a status
  // other than zero.
  ASSERT_EQ(pclose(php), 0) << output;
  EXPECT_EQ(output, "${phpversion()} $x \"q \\\\");
}

}  // namespace
}  // namespace vlm
