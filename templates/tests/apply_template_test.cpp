// Applying the installed template to the open project's site: the previous
// template's generated files go, the template's and the user's pictures come.
#include <gtest/gtest.h>

#include "site/core/settings/web_ini.h"
#include "templates/core/apply/apply_template.h"
#include "templates/core/apply/site_template_files.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Lays out a template copy, the user's pictures and an already generated site in a sandbox
// project, runs ApplyTemplate and compares what the web folder holds afterwards. ApplyTemplate
// receives only its options, so the tests put everything else it depends on into files and into
// the settings from WebIni() before calling it. Results are read back from the same places: the
// web files, the upload list and the changed settings. SetUp opens the demo project anew for each
// test, while calls inside one test work on what the previous call left behind.
class ApplyTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project = box.OpenDemo();
    copy = project + "template/";
    web = project + "web/";
  }
  void Write(const std::string& path, const std::string& text) { box.root.Write(box.Rel(path), text); }
  std::string Read(const std::string& path) { return box.root.Read(box.Rel(path)); }
  bool Exists(const std::string& path) { return box.root.Exists(box.Rel(path)); }
  TWebIni& Settings() { return *WebIni(); }

  testing::TemplateStoreSandbox box;
  std::string project, copy, web;
};

TEST_F(ApplyTemplateTest, ReplacesThePreviousTemplatesFiles) {
  Write(copy + "textstyles.ini", "FontSize0=11\r\n");
  Write(copy + "styles.css", "body{background:url(../images/bg.gif)}");
  Write(copy + "extra.css", "template extra css");
  Write(copy + "images/logo.gif", "template logo");
  // A picture with the user_ prefix arrives twice: under its own name and in place of logo.gif,
  // whose own text is lost.
  Write(copy + "images/user_logo.gif", "template's own replacement");
  Write(copy + "images/cti_1.png", "template title");
  Write(copy + "images/banner.jpg", "template banner");
  Write(copy + "images/banner.map", "map");
  // This file ends up in documents, one level deeper, so 'images/header.png' becomes
  // '../images/cti_0.png'. The double-quoted images/x.gif stays as it is, and a line end is added.
  Write(copy + "images/script.js", "a='images/header.png';b=\"images/x.gif\";");
  Write(project + "template_user/images/bg.gif", "user background");
  // The .usr name carries no format. The template has cti_1.png, so this one is stored as .png; it
  // has no cti_2 picture, so the next one becomes .jpg.
  Write(project + "template_user/images/cti_1.usr", "user title");
  Write(project + "template_user/images/cti_2.usr", "user title 2");
  Write(project + "template_user/images/banner.usr", "user banner");
  Write(project + "template_user/images/photo.jpg", "user photo");
  Write(web + "images/old.gif", "previous template");
  Write(web + "images/slideshow/s1.jpg", "slide");
  Write(web + "documents/textstyles.css", "old");
  Write(web + "btn_home.gif", "old button");
  Write(web + "newsletter_keep.php", "kept");
  Write(web + "newsletter_drop.php", "dropped");
  Write(project + "tempmenus/English/menu.html", "old menu");
  // Of the three listed files only index.html exists in the web folder, written just below, and
  // only its line survives.
  Write(project + "webupload.txt", "images/btn_x.gif|1|\r\nindex.html|2|\r\ngone.html|3|\r\n");
  Write(web + "index.html", "page");
  // Scripts named here are kept: keep@0 saves newsletter_keep.php, while newsletter_drop.php has
  // no entry and goes.
  Settings().NEWSLETTER_MACROS = "keep@0|other@1|";
  // With a site name set, the user's banner picture is not used. The second run empties the name
  // and gets the user banner.
  Settings().LANG_SITENAMES = "Harbour Lane|";
  Settings().TEMPLBG = true;

  ApplyTemplate({.deleteButtons = true, .deleteSpecialScripts = true, .cleanImages = true});
  EXPECT_FALSE(Exists(web + "images/old.gif"));
  EXPECT_EQ(Read(web + "images/slideshow/s1.jpg"), "slide");
  EXPECT_EQ(Read(web + "images/logo.gif"), "template's own replacement");
  EXPECT_EQ(Read(web + "images/user_logo.gif"), "template's own replacement");
  EXPECT_EQ(Read(web + "images/bg.gif"), "user background");
  EXPECT_EQ(Read(web + "images/cti_1.png"), "user title") << "the template's title is a PNG";
  EXPECT_EQ(Read(web + "images/cti_2.jpg"), "user title 2") << "whatever the user's format";
  EXPECT_EQ(Read(web + "images/banner.jpg"), "template banner") << "the site name is shown instead";
  EXPECT_EQ(Read(web + "images/photo.jpg"), "user photo");
  EXPECT_EQ(Read(web + "extra.css"), "template extra css");
  EXPECT_EQ(Read(web + "documents/script.js"), "a='../images/cti_0.png';b=\"images/x.gif\";\r\n");
  EXPECT_FALSE(Exists(web + "documents/textstyles.css"));
  EXPECT_FALSE(Exists(web + "btn_home.gif"));
  EXPECT_EQ(Read(web + "newsletter_keep.php"), "kept");
  EXPECT_FALSE(Exists(web + "newsletter_drop.php"));
  EXPECT_FALSE(Exists(project + "tempmenus/English/menu.html"));
  EXPECT_EQ(Read(project + "webupload.txt"), "index.html|2|\r\n");
  // The list is made from the .map files in the template's images, and banner.map is the one
  // written above.
  EXPECT_EQ(Settings().EDITABLEIMAGES, "banner.map|");
  EXPECT_TRUE(Settings().REFRESHALL);

  Settings().LANG_SITENAMES = "|";
  Write(web + "images/old.gif", "previous template");
  ApplyTemplate({});
  EXPECT_EQ(Read(web + "images/old.gif"), "previous template") << "kept without cleaning";
  EXPECT_EQ(Read(web + "images/banner.jpg"), "user banner");
}

TEST_F(ApplyTemplateTest, SlideshowBlocksAreWalkedUntilOneIsOpen) {
  Write(copy + "textstyles.ini", "FontSize0=11\r\n");
  Write(project + "template_user/cti_0.xml", "list 0");
  // The text of this file decides the slide format: it mentions .png, so cti_0_1.usr becomes
  // cti_0_1.png. The head slideshow has no such file and its slide becomes .jpg.
  Write(project + "template_user/cti_0.ini", "pictures are .png");
  Write(project + "template_user/images/cti_0_1.usr", "slide 1");
  Write(project + "template_user/head.xml", "list head");
  Write(project + "template_user/images/head_1.usr", "head slide");
  Write(project + "template_user/tail.xml", "list tail");
  // The walk copies cti_0, passes over the block with id 0 and goes on to head. The tail block has
  // id 1 too, but lacks its closing tag, so nothing of it is copied.
  Settings().TEMPLATE_EDIMA = "<cti_0><id>1</id></cti_0><off><id>0</id></off><head><id>1</id></head><tail><id>1</id>";
  ApplyTemplate({});
  EXPECT_EQ(Read(web + "images/cti_0.xml"), "list 0");
  EXPECT_EQ(Read(web + "images/cti_0_1.png"), "slide 1");
  EXPECT_EQ(Read(web + "images/head_1.jpg"), "head slide");
  EXPECT_FALSE(Exists(web + "images/tail.xml")) << "an unclosed block ends the walk";

  // The result is in reverse order. An entry without @ gives no name, so b is dropped, while c@0x
  // is accepted just like a@0.
  EXPECT_EQ(BuildNewsletterKeepList("a@0|b|c@0x|"), "newsletter_c.php|newsletter_a.php|");
}

}  // namespace
}  // namespace vlm
