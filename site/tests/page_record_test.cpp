// Flags, sitemap level, mobile state, charset and language of page records
// of the fixture site shop/.
#include <gtest/gtest.h>

#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/tests/shop_site.h"

namespace vlm {
namespace {

TEST(PageRecord, SitemapLevel) {
  testing::ShopSite site;
  // The stored level is frequency times ten plus priority, with priority running up to 10. So 12
  // splits into 1 and 2, while 60 is 5 times ten plus 10, not 6 and 0.
  const struct {
    int id, priority, frequency;
  } cases[] = {
      {57, 5, 5},   // null: monthly, 0.5
      {23, 5, 5},   // 5 reads as 55
      {30, 10, 5},  // 60: monthly, 1.0
      {31, 2, 1},   // 12: always, 0.2
  };
  for (const auto& c : cases) {
    int priority = 0, frequency = 0;
    countPriority(site.Page(c.id), priority, frequency);
    EXPECT_EQ(priority, c.priority) << c.id;
    EXPECT_EQ(frequency, c.frequency) << c.id;
  }
}

TEST(PageRecord, MenuArchiveAndProtectionFlags) {
  testing::ShopSite site;
  EXPECT_TRUE(IsPageInMenu(site.Page(23)));
  EXPECT_TRUE(IsPageInMenu(site.Page(30)));  // null counts as in the menu
  EXPECT_FALSE(IsPageHiddenInMenu(site.Page(30)));
  EXPECT_TRUE(IsPageHiddenInMenu(site.Page(121)));
  EXPECT_TRUE(IsPageArchived(site.Page(31)));
  EXPECT_FALSE(IsPageArchived(site.Page(30)));
  EXPECT_TRUE(IsPageProtected(site.Page(121)));
  EXPECT_FALSE(IsPageProtected(site.Page(23)));
  EXPECT_TRUE(IsPageProtected(site.Page(103)));
  // The same page 103 was protected one line earlier, so the setting must be read at the time of
  // the call and override the record's flag.
  site.store.PutPageSettings(103, "PROTECT_ONLY_CHECKOUT=true\r\n");
  EXPECT_FALSE(IsPageProtected(site.Page(103)));  // a shop protected only at checkout
}

TEST(PageRecord, MobileState) {
  testing::ShopSite site;
  EXPECT_EQ(GetPageMobileState(site.Page(103), false), 1);
  EXPECT_EQ(GetPageMobileState(site.Page(57), false), 2);
  EXPECT_EQ(GetPageMobileState(site.Page(23), false), 0);
  // A responsive template needs no separate mobile page, so the state drops to 0. Passing true
  // asks for the page's own state and ignores the template.
  site.settings->TEMPLATE_RESPONSIVE = true;
  EXPECT_EQ(GetPageMobileState(site.Page(57), false), 0);
  EXPECT_EQ(GetPageMobileState(site.Page(57), true), 2);
}

TEST(PageRecord, CharsetDirectionAndLanguage) {
  testing::ShopSite site;
  // The values are resolved independently: 131 inherits its charset but has direction 1, and 121
  // keeps language en despite a charset of its own.
  const struct {
    int id, charset;
    bool inherited;
    int bidi;
    const char* html;
  } cases[] = {
      {23, 238, true, 0, "en"},    // no own charset in a UTF-8 project: its language's
      {121, 204, false, 1, "en"},  // own charset and direction
      {122, 238, true, 0, "en"},   // -1 means the language's
      {22, 177, true, 0, "he"},    // a footer: the language at its FOOTERS position
      {131, 177, true, 1, "he"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Starts as the opposite of the expected result, so the check fails if the call leaves its
    // output argument untouched.
    bool inherited = !c.inherited;
    EXPECT_EQ(GetPageCharset(site.Page(c.id), inherited), c.charset);
    EXPECT_EQ(inherited, c.inherited);
    EXPECT_EQ(GetPageBidiMode(site.Page(c.id)), c.bidi);
    EXPECT_EQ(GetPageHtmlLanguage(site.Page(c.id)), c.html);
  }
}

// A footer answers with the fixed key _footer, although its HTML language is still he. Page 90 and
// a null page both give an empty key, so callers need not test for null first.
TEST(PageRecord, LanguageKeys) {
  testing::ShopSite site;
  EXPECT_EQ(GetPageLanguageKey(&site.Page(23)), "English");
  EXPECT_EQ(GetPageLanguageKey(&site.Page(22)), "_footer");
  EXPECT_EQ(GetPageLanguageKey(&site.Page(90)), "");
  EXPECT_EQ(GetPageLanguageKey(nullptr), "");
  EXPECT_EQ(GetPageLanguageKeyW(&site.Page(131)), "Hebrew");
}

TEST(PageRecord, PageTextCoding) {
  testing::ShopSite site;
  const std::string cyrillic = "\xD0\x9C\xD0\xB8\xD1\x80";  // "Мир" in UTF-8
  EXPECT_EQ(EncodePageText(cyrillic, 204), cyrillic);       // a UTF-8 project keeps UTF-8
  EXPECT_EQ(GetCharsetName(204), "UTF-8");

  // Without UNICODE2 text is converted to the page's charset: three Cyrillic letters shrink from
  // six bytes to three, and decoding reverses it.
  site.settings->UNICODE2 = false;
  EXPECT_EQ(EncodePageText(cyrillic, 204), "\xCC\xE8\xF0");
  EXPECT_EQ(DecodePageText("\xCC\xE8\xF0", 204), cyrillic);
  // Called for its side effect of making 121 current, because -1 makes EncodePageText use the
  // current page's charset. GetCharsetName does not resolve -1 that way and answers UTF-8.
  site.Page(121);  // the current page's charset is 204
  EXPECT_EQ(EncodePageText(cyrillic, -1), "\xCC\xE8\xF0");
  EXPECT_EQ(GetCharsetName(204), "Windows-1251");
  EXPECT_EQ(GetCharsetName(-1), "UTF-8");
}

// Strict mode treats names in two ways. A name that climbs out of the folder is dropped whole and
// the id takes its place, while Club/Page.HTM only loses its slash and keeps its case. Folders
// starting with ../ or a slash fall back to documents/.
TEST(PageRecord, StrictExtensionsFromTheProjectSettings) {
  testing::ShopSite site;
  site.settings->STRICT_EXTENSIONS = true;
  Dataset& page = site.Page(121);
  page.Edit();
  page.FieldByName("W_SPECIALPAGEID").SetString("../../evil.html");
  page.FieldByName("W_MENUIMAGE").SetString("../x");
  page.Post();
  EXPECT_EQ(GetPageFileName(page, &site.module.tabWeb_clone, false), "121.php");
  EXPECT_EQ(GetPageFolder(page, true), "documents/");
  page.Edit();
  page.FieldByName("W_SPECIALPAGEID").SetString("Club/Page.HTM");
  page.FieldByName("W_MENUIMAGE").SetString("/etc");
  page.Post();
  EXPECT_EQ(GetPageFileName(page, &site.module.tabWeb_clone, false), "ClubPage.HTM");
  EXPECT_EQ(GetPageFolder(page, false), "documents/");
}

}  // namespace
}  // namespace vlm
