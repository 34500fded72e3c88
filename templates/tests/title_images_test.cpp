// The template's title pictures and headline names at build time: the
// user's versions for a page or a menu, and the banner placeholder.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/file_ops.h"
#include "generation/core/styles/title_image.h"
#include "platform/dataset/dataset.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/images/banner_rename.h"
#include "templates/core/images/title_images.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// The demo project of each test has pictures at every level: two template pictures, then user
// versions for a menu (cti_0_about_us), for page 26 (cti_0_26) and for the whole site (cti_1). The
// user versions end in .usr whatever their picture format, so the extension of a result has to
// come from the template's file.
class TitleImages : public ::testing::Test {
 protected:
  void SetUp() override {
    project = box.OpenDemo();
    // The names are in mixed case on purpose; cti_2 is left out and has no file either, so the
    // tests use it as the picture that must stay untouched.
    WebIni()->EDITABLEIMAGES = "banner.map|CTI_0.map|cti_1.map|";
    Write("template/images/cti_0.png", "template title 0");
    Write("template/images/cti_1.jpg", "template title 1");
    Write("template_user/images/cti_0_about_us.usr", "menu title");
    Write("template_user/images/cti_0_26.usr", "page title");
    Write("template_user/images/cti_1.usr", "site title");
  }
  // Both helpers take paths relative to the project folder; Rel cuts off the sandbox root, which
  // the root's own methods do not expect.
  void Write(const std::string& path, const std::string& text) { box.root.Write(box.Rel(project + path), text); }
  std::string Read(const std::string& path) { return box.root.Read(box.Rel(project + path)); }

  testing::TemplateStoreSandbox box;
  std::string project;
};

TEST_F(TitleImages, PageVersionsComeBeforeMenuVersions) {
  EXPECT_EQ(GetCategorySuffix(""), "");
  EXPECT_EQ(GetCategorySuffix("About Us"), "_about_us");
  // Four cases in one page: a name with versions, the same name in capitals, a name with only a
  // site-wide version, and a name that is not editable.
  const std::string page =
      "<img src=\"cti_0.png\"><img src=\"CTI_0.PNG\"><img src=\"cti_1.jpg\"><img src=\"cti_2.jpg\">";
  // Page 26 has its own cti_0 and the menu has one too; the page's wins. The name in capitals
  // stays, so this replacement is case-sensitive, and cti_1 stays because its user version belongs
  // to neither the page nor the menu.
  EXPECT_EQ(ApplyCategoryTitleImages(page, "About Us", 26),
            "<img src=\"cti_0_26.png\"><img src=\"CTI_0.PNG\"><img src=\"cti_1.jpg\"><img src=\"cti_2.jpg\">");
  // Page id 0 matches no page version, so the menu's version is next in line.
  EXPECT_EQ(ApplyCategoryTitleImages(page, "About Us", 0),
            "<img src=\"cti_0_about_us.png\"><img src=\"CTI_0.PNG\"><img src=\"cti_1.jpg\"><img src=\"cti_2.jpg\">");
  EXPECT_EQ(ApplyCategoryTitleImages(page, "", 0), page) << "no menu: only page versions";
}

TEST_F(TitleImages, MenusGetTheirPicturesIntoTheSite) {
  // The call copies as well as names: the .usr file lands in web/images under the menu's name with
  // the .png extension of the template's cti_0.
  EXPECT_EQ(PrepareCategoryTitleImages("About Us", 0), "../images/cti_0_about_us.png");
  EXPECT_EQ(Read("web/images/cti_0_about_us.png"), "menu title");
  EXPECT_EQ(Read("web/images/cti_1_about_us.jpg"), "template title 1") << "no user version: the template's";

  std::string url;
  // The News menu has no pictures of its own, so the result can only come from page 26. The
  // address of the picture used comes back through url.
  const std::string menu = ApplyMenuTitleImages("<td background=\"cti_0.png\"></td><i>cti_2</i>", "News", 26, url);
  EXPECT_EQ(menu, "<td background=\"cti_0_26.png\"></td><i>cti_2</i>") << "cti_2_news is nowhere: kept";
  EXPECT_EQ(url, "../images/cti_0_26.png");
  EXPECT_EQ(Read("web/images/cti_0_26.png"), "page title");
}

TEST_F(TitleImages, BannerPlaceholdersNameTheHeadline) {
  Write("template/site.ini", "[COMPANYTITLEIMAGE]\r\nFORCE_JPG FALSE\r\n[END]\r\n");
  // Only the headline of the language exists, none for the News menu, which sets up the fallback
  // checked further down.
  box.root.Write(box.Rel(project + "web/images/English_headline.gif"), "drawn before");
  EXPECT_EQ(GetHeadlineFileName("English", "News"), "English_headline_news.gif");
  // The placeholder is found in any case and gets quotes when it has none. The empty alt of the
  // first picture is filled with the site name token, while that of the second stays empty.
  EXPECT_EQ(ReplaceBannerTokens("<img src=%Image:Banner% alt=\"\"><img src=%IMAGE:BANNER% alt=\"\">", "", "English"),
            "<img src=\"../images/English_headline.gif\" alt=\"%sitename1%\">"
            "<img src=\"../images/English_headline.gif\" alt=\"\">");
  EXPECT_EQ(ReplaceBannerTokens("a{background:url(%IMAGE:BANNER%)} <img src=\"%image:banner%\">", "News", "English"),
            "a{background:url(../images/English_headline.gif)} <img src=\"../images/English_headline.gif\">")
      << "a menu without its own banner uses the language's; quotes are not doubled";

  Write("template_user/user.ini", "[COMPANYTITLEIMAGE]\r\nBACKIMAGEPATH title.png\r\n[END]\r\n");
  EXPECT_EQ(GetHeadlineExt(), ".png") << "the user's blocks come first";
  // With both files emptied no block is left to decide the extension, which gives the default
  // .jpg.
  Write("template_user/user.ini", "");
  Write("template/site.ini", "");
  EXPECT_EQ(GetHeadlineExt(), ".jpg");
}

// In 8-bit projects page records keep a language in its code page while the
// page tree shows it decoded: the editors name headlines from the one, the
// build from the other, and both must mean one picture.
TEST_F(TitleImages, ALanguageNamesOneHeadlineAsShownAndAsStored) {
  TWebIni& settings = *WebIni();
  settings.UNICODE2 = false;
  // The lists run in parallel, one field for each language. The charset decides what a byte means:
  // E7 is ç in French with charset 0, but η in Greek with charset 161.
  settings.SITELANGUAGES = "English|Fran%E7ais|%C5%EB%EB%E7%ED%E9%EA%DC|";
  settings.LANG_CHARSETS = "0|0|161|";
  settings.LANG_SITENAMES = "Site|Site|Site|";
  Write("template_user/user.ini",
        "[COMPANYTITLEIMAGE]\r\nBACKIMAGEPATH title.png\r\nIMAGEWIDTH 120\r\nIMAGEHEIGHT 30\r\nFONTSIZE 12\r\n"
        "RECTTOP 2\r\nRECTLEFT 2\r\n[END]\r\n");
  // The same language twice: as UTF-8 text and as the bytes of its code page.
  struct Case {
    const char* shown;
    const char* stored;
  };
  // The literal is split after \xE7 because a hex escape takes every hex digit that follows, and
  // the a of "ais" is one.
  for (const Case& c : {Case{"English", "English"},
                        Case{"Français",
                             "Fran\xE7"
                             "ais"},
                        Case{"Ελληνικά", "\xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC"}}) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(GetHeadlineFileName(c.shown, "News"), GetHeadlineFileName(c.stored, "News"));
    // Drawn for the shown name (Editable Images, a site name edit), found
    // by the build's stored name.
    RenderHeadlineImage("", c.shown, "");
    EXPECT_TRUE(IsFile(GetHeadlineImagePath(c.stored, ""))) << GetHeadlineFileName(c.stored, "");
    // Removed so that the next check proves that RenderTitleImage wrote the file, not the call
    // before it.
    DeleteFiles(GetHeadlineImagePath(c.stored, ""));
    ASSERT_TRUE(RenderTitleImage(c.shown, settings));
    EXPECT_TRUE(IsFile(GetHeadlineImagePath(c.stored, ""))) << "the site-name picture is the page's headline";
  }
  // A byte outside ASCII goes into the file name as its two hex digits, here E7.
  EXPECT_EQ(GetHeadlineFileName("Fran\xE7"
                                "ais",
                                ""),
            "FranE7ais_headline.png");
  // Without a language the underscore goes too, not only the name.
  EXPECT_EQ(GetHeadlineFileName("", ""), "headline.png");
}

// Editable Images names the menu and language as the page tree shows them;
// an 8-bit project's records and the build's menu folder keep them stored.
TEST_F(TitleImages, AMenusTitlePictureReachesItsPagesInAnEightBitLanguage) {
  TWebIni& settings = *WebIni();
  settings.UNICODE2 = false;
  settings.SITELANGUAGES = "English|Fran%E7ais|";
  settings.LANG_CHARSETS = "0|0|";
  Dataset& table = dm().tabWeb;
  // Gives the pages of Main a menu and language in stored bytes, so the shown names passed below
  // match them only after conversion.
  for (table.First(); !table.Eof(); table.Next())
    if (table.FieldByName("W_CATEGORY").AsString() == "Main") {
      table.Edit();
      table.FieldByName("W_LANGUAGE")
          .SetString(
              "Fran\xE7"
              "ais");
      table.FieldByName("W_CATEGORY").SetString("Men\xFC");
      table.Post();
    }
  const std::string menuFolder = "tempmenus/" +
                                 GetMenuFolderName(
                                     "Fran\xE7"
                                     "ais") +
                                 "/";
  // The capitals check that this replacement ignores case, unlike the one in
  // ApplyCategoryTitleImages.
  Write("web/documents/home.html", "<img src=\"CTI_0.png\">");
  Write(menuFolder + "noframes.html", "<img src=\"cti_0.png\">");
  // The menu and language are passed as shown, while the new picture name spells ü as its stored
  // byte, fc.
  ReplaceImageInPages("", "cti_0", "cti_0_men_fc", 0, false, true, "Menü", "Français");
  EXPECT_EQ(Read("web/documents/home.html"), "<img src=\"cti_0_men_fc.png\">\r\n");
  EXPECT_EQ(Read(menuFolder + "noframes.html"), "<img src=\"cti_0_men_fc.png\">\r\n");
}

TEST_F(TitleImages, RenamedMenusKeepTheirPictures) {
  Write("template_user/images/banner_main.usr", "menu banner");
  Write("template_user/images/cti_0_main.usr", "menu title");
  Write("web/images/English_headline_main.jpg", "drawn headline");
  Write("web/documents/home.html", "<img src=\"../images/English_headline_main.jpg\"><img src=\"CTI_0_MAIN.png\">");
  Write("tempmenus/English/shop_floor.html", "<img src=\"cti_0_main.png\">");
  // The menu is renamed in the page table first.
  Dataset& table = dm().tabWeb;
  // After this loop no page carries the name Main any more, so the rename below has to work from
  // the two names it is given.
  for (table.First(); !table.Eof(); table.Next())
    if (table.FieldByName("W_CATEGORY").AsString() == "Main") {
      table.Edit();
      table.FieldByName("W_CATEGORY").SetString("Shop Floor");
      table.Post();
    }
  RenameCategoryBanner("English", "Main", "Shop Floor");
  // In file names the new menu is written in lower case with an underscore for the space, as
  // GetCategorySuffix does.
  EXPECT_EQ(Read("template_user/images/banner_shop_floor.usr"), "menu banner");
  EXPECT_EQ(Read("template_user/images/cti_0_shop_floor.usr"), "menu title");
  EXPECT_EQ(Read("web/images/English_headline_shop_floor.jpg"), "drawn headline");
  // CTI_0_MAIN.png is found despite its capitals. Only the menu part is exchanged, so CTI_0 keeps
  // its case while the new suffix is in lower case.
  EXPECT_EQ(Read("web/documents/home.html"),
            "<img src=\"../images/English_headline_shop_floor.jpg\"><img src=\"CTI_0_shop_floor.png\">\r\n");
  EXPECT_EQ(Read("tempmenus/English/shop_floor.html"), "<img src=\"cti_0_shop_floor.png\">\r\n");
}

}  // namespace
}  // namespace vlm
