// Template blocks along the override, template and shared files, with the
// cache and its clearings.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/settings/site_ini.h"
#include "platform/testing/temp_folder.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// Works on a copy of the fixture folder, because the tests edit the files. tmp_ is declared before
// the three paths, since they are built from it.
class SiteIni : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(std::string(VLM_FIXTURES_DIR) + "site_ini", tmp_.path(), fs::copy_options::recursive);
    // The cache outlives a test, so it is emptied before each one and again afterwards.
    ClearSiteIniCache();
  }
  void TearDown() override { ClearSiteIniCache(); }
  // An empty project folder leaves the override file out of the search.
  std::string Lookup(const std::string& key, bool withOverride = true) {
    return GetSiteIniSection(templ_, app_, key, withOverride ? project_ : "", true);
  }
  testing::TempFolder tmp_;
  std::string app_ = tmp_ / "app/", project_ = tmp_ / "project/", templ_ = tmp_ / "project/template/";
};

TEST_F(SiteIni, LooksUpOverrideThenTemplateThenShared) {
  struct Row {
    std::string key, expected;
  };
  // Keys are matched by exact case here: "SLIDESHOW" and "slideshow" are two different blocks, and
  // "Menu" finds nothing although "MENU" exists.
  for (const Row& r : {Row{"SLIDESHOW", R"(<div class="shared-slides"></div>)"}, Row{"MENU", "project menu"},
                       Row{"FOOTER", "template footer"}, Row{"PLAYER", "shared player"}, Row{"NONE", ""},
                       Row{"slideshow", "lower shared"}, Row{"Menu", ""}})
    EXPECT_EQ(Lookup(r.key), r.expected) << r.key;
  EXPECT_EQ(Lookup("MENU", false), "template menu");
  EXPECT_EQ(GetSiteIniSection(templ_, app_, "MENU", project_, false), "\r\nproject menu\r\n");
  // This look-up ignores case, so "menu" finds the block that the one above misses.
  EXPECT_EQ(GetTemplateIniSection("site.ini", templ_, app_, "menu", "", true), "template menu");
  EXPECT_EQ(GetTemplateIniSection("site.ini", templ_, app_, "Slideshow", "", true),
            R"(<div class="shared-slides"></div>)");
}

TEST_F(SiteIni, EditedFilesAreSeenOnlyAfterTheirClearing) {
  EXPECT_EQ(Lookup("MENU"), "project menu");
  EXPECT_EQ(Lookup("FOOTER"), "template footer");
  tmp_.Write("project/site.ini", "[MENU]new menu[END]");
  tmp_.Write("project/template/site.ini", "[FOOTER]new footer[END]");
  // The new text is already on disk, but the old one is still served from memory.
  EXPECT_EQ(Lookup("MENU"), "project menu");
  ClearSiteIniOverrideText();
  EXPECT_EQ(Lookup("MENU"), "new menu");
  // Clearing the override text must leave the template text cached; each has its own clearing.
  EXPECT_EQ(Lookup("FOOTER"), "template footer");
  ClearSiteIniTemplateText();
  EXPECT_EQ(Lookup("FOOTER"), "new footer");

  // The cache is kept per file: another project's template is read afresh.
  tmp_.Write("other/template/site.ini", "[FOOTER]other footer[END]");
  EXPECT_EQ(GetSiteIniSection(tmp_ / "other/template/", app_, "FOOTER", "", true), "other footer");
  EXPECT_NE(SharedSiteIniText(app_).find("[PLAYER]"), std::string::npos);
}

TEST_F(SiteIni, RequestFieldsByLanguage) {
  // The last two arguments are filled in as the field's name and id.
  EXPECT_EQ(ReadRequestIniSection(templ_, app_, project_, "FIELD", "US", true, "email", "f1"),
            "\r\n<input name=\"email\" id=\"f1\">\r\n<select>\r\n<option>One</option>\r\n<option>Two</option>\r\n"
            "</select>\r\n");
  // An empty language gives the same field as "US". The first 32 characters reach just into the
  // "<select>", enough to recognise it.
  EXPECT_EQ(ReadRequestIniSection(templ_, app_, project_, "FIELD", "", false, "a", "b").substr(0, 32),
            "\r\n<input name=\"a\" id=\"b\">\r\n<sele");
  EXPECT_EQ(ReadRequestIniSection(templ_, app_, project_, "FIELD", "DE", false, "email", "f1"),
            "\r\n<input name=\"email\" title=\"Feld\">\r\n");
  // A language without a block of its own gives nothing; there is no fall-back to the "US" field.
  EXPECT_EQ(ReadRequestIniSection(templ_, app_, project_, "FIELD", "FR", false, "email", "f1"), "");
}

}  // namespace
}  // namespace vlm
