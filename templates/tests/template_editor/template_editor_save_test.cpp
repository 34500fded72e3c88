// Closing the template editor with Yes: what it writes, which settings
// follow and which build it asks for; and the work files it removes.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/settings/section_block.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/template_editor/template_save.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Stands in for the editor's surroundings. It counts builds, project preparations and header image
// runs, while the other calls do nothing. fontsChanged is set by a test to choose the answer about
// fonts, and the site name save reports no change.
class RecordingEditorServices : public TemplateEditorServices {
 public:
  void BuildSite() override { ++builds; }
  void PrepareProject(bool) override { ++prepares; }
  bool RefreshProjectFonts() override { return fontsChanged; }
  void ShowPageBackground() override {}
  void ReloadBrowsePage() override {}
  void RegeneratePageHeaderImages() override { ++headers; }
  void RefreshMenus() override {}
  void UpdateEditorLayout() override {}
  bool SaveSiteNameSettings(const SiteNameEdits&) override { return false; }
  int builds = 0, prepares = 0, headers = 0;
  bool fontsChanged = false;
};

// Fixture with a small template on disk and an editor state in which nothing has changed yet. Each
// test alters the edits it is about, saves, and reads back the files, the settings and the
// counters in services.
class TemplateEditorSave : public ::testing::Test {
 protected:
  void SetUp() override {
    project = box.OpenDemo();
    settings = WebIni();
    Write("template/site.ini",
          "TEMPLATE-MAINMENU=tabs\r\nTEMPLATE-SUBMENU=list\r\n"
          "[BUTTONIMAGE]\r\nBACKIMAGEPATH btn.png\r\nDUALSTATEBUTTONS TRUE\r\n[END]\r\n"
          "[PAGEHEADERIMAGE]\r\nBACKIMAGEPATH ph.gif\r\n[END]\r\n");
    Write("template/styles.css", "body{color:red}\r\n");
    // Equal texts mean the HTML is unedited; a test makes it edited by changing html alone.
    edits.html = edits.loadedHtml = "<html>%PAGE%</html>";
  }
  void Write(const std::string& path, const std::string& text) { box.root.Write(box.Rel(project + path), text); }
  std::string Read(const std::string& path) { return box.root.Read(box.Rel(project + path)); }
  bool Exists(const std::string& path) { return std::filesystem::exists(project + path); }
  std::string UserBlock(const std::string& name) { return GetTextSection(Read("template_user/user.ini"), name, true); }

  testing::TemplateStoreSandbox box;
  std::string project;
  TWebIni* settings = nullptr;
  TemplateEditorEdits edits;
  RecordingEditorServices services;
};

TEST_F(TemplateEditorSave, ElementBlocksKeepOnlyWhatDiffersFromTheTemplate) {
  // The name is built from the layout in site.ini: element 2 takes "tabs" from the main menu
  // entry, and element 4 takes "list" from the submenu entry.
  EXPECT_EQ(ElementBlockName(2, settings->projectTemplateFolder), "tabs-MAINMENU-BTN");
  EXPECT_EQ(ElementBlockName(4, settings->projectTemplateFolder), "list-SUBSUBMENU-BTN");

  // Besides this general flag each block has its own; index 0 is the button and index 1 the page
  // header.
  edits.blocksChanged = true;
  edits.blockChanged[1] = true;
  edits.blocks[1] = "BACKIMAGEPATH ph.gif";  // as the template has it
  edits.blockChanged[0] = true;
  edits.blocks[0] = "BACKIMAGEPATH mine.png\r\nDUALSTATEBUTTONS TRUE";
  ASSERT_TRUE(SaveTemplateChanges(*settings, edits, services).saved);
  EXPECT_EQ(UserBlock("PAGEHEADERIMAGE"), "") << "equal to the template's: written empty";
  // An empty body alone would not show that the section was written, so its header is looked for
  // too.
  EXPECT_NE(Read("template_user/user.ini").find("[PAGEHEADERIMAGE]"), std::string::npos);
  // TRUE was passed in and FALSE is stored, because WEBTEMPLATE_ART is not set yet at this point.
  EXPECT_EQ(UserBlock("BUTTONIMAGE"), "BACKIMAGEPATH mine.png\r\nDUALSTATEBUTTONS FALSE")
      << "a program template's button is single-state";
  EXPECT_EQ(services.headers, 1);

  // The same button block is saved again with the flag set, and this time its TRUE is kept.
  settings->WEBTEMPLATE_ART = true;
  edits.blockChanged[1] = false;
  ASSERT_TRUE(SaveTemplateChanges(*settings, edits, services).saved);
  EXPECT_EQ(UserBlock("BUTTONIMAGE"), "BACKIMAGEPATH mine.png\r\nDUALSTATEBUTTONS TRUE") << "imported: kept";
}

TEST_F(TemplateEditorSave, FooterMarkInTheFrameFollowsTheSavedHtml) {
  // The footer setting is derived from the mark in the saved HTML, not passed in by the caller.
  edits.html = "<html>%PAGE%%pagefooter%</html>";
  ASSERT_TRUE(SaveTemplateChanges(*settings, edits, services).saved);
  EXPECT_TRUE(settings->WEBDEFTEMPLATE_FOOTERINNF);
  EXPECT_EQ(Read("template/noframes.html"), "<html>%PAGE%%pagefooter%</html>\r\n");
  EXPECT_EQ(services.prepares, 1);

  // The saved text becomes the loaded one, as after reopening the editor. Without this, the next
  // html would equal the loadedHtml from SetUp and count as unedited, and the setting would stay
  // true.
  edits.loadedHtml = edits.html;
  edits.html = "<html>%PAGE%</html>";
  ASSERT_TRUE(SaveTemplateChanges(*settings, edits, services).saved);
  EXPECT_FALSE(settings->WEBDEFTEMPLATE_FOOTERINNF);
}

TEST_F(TemplateEditorSave, CssChangeBuildsPlainlyUnlessTheFontsChanged) {
  edits.cssChanged = true;
  // The default styles decide what is the project's own: body and #xm1 are known there, so
  // although both were edited, just ".mine" goes to projectstyles.ini.
  edits.defaultStyles = "body{color:red}\r\n#xm1{}\r\n";
  edits.css = "body{color:blue}\r\n#xm1{background: #123456;}\r\n.mine{x:1}\r\n";
  ASSERT_TRUE(SaveTemplateChanges(*settings, edits, services).saved);
  EXPECT_EQ(Read("template/styles.css"), edits.css);
  EXPECT_EQ(Read("projectstyles.ini"), ".mine{x:1}\r\n");
  // The background tag in the settings follows the background declared in the #xm1 rule.
  EXPECT_NE(settings->TEMPLATE_BACKGROUNDTAG.find("#123456"), std::string::npos);
  EXPECT_EQ(services.builds, 1);
  EXPECT_EQ(services.prepares, 0);

  // Changed fonts call for preparing the project instead of a plain build. The counters run on
  // from the first save, so builds staying at 1 means no second build.
  services.fontsChanged = true;
  ASSERT_TRUE(SaveTemplateChanges(*settings, edits, services).saved);
  EXPECT_EQ(services.builds, 1);
  EXPECT_EQ(services.prepares, 1);
}

TEST_F(TemplateEditorSave, ReadOnlyStyleSheetStopsTheSaveBeforeAnyBuild) {
  // Replaces all permissions with read access for the owner, so the style sheet can be read but
  // writing it fails.
  std::filesystem::permissions(project + "template/styles.css", std::filesystem::perms::owner_read);
  edits.cssChanged = true;
  edits.css = "body{color:blue}\r\n";
  const TemplateSaveResult result = SaveTemplateChanges(*settings, edits, services);
  EXPECT_FALSE(result.saved);
  EXPECT_EQ(result.failedFile, project + "template/styles.css");
  EXPECT_EQ(Read("template/styles.css"), "body{color:red}\r\n");
  // Both counters can only go up, so a sum of 0 means that neither was called.
  EXPECT_EQ(services.builds + services.prepares, 0);
}

TEST_F(TemplateEditorSave, ClosingRemovesWorkFilesButOnlyPlainNamedPictures) {
  // The last name, x.gif in the project folder itself, is the file "../x.gif" would reach from
  // template_user; it is not among the files expected to be gone.
  for (const char* file : {"template/nfx.html", "template/stylesnf.css", "template/jquery.js", "template_user/x.gif",
                           "template_user/l_x.gif", "template_user/images/x.usr", "x.gif"})
    Write(file, "work");
  // A plain picture name leads to its work copies: the file itself, the one with the "l_" prefix
  // and the .usr file under images.
  edits.blocks[0] = "BACKIMAGEPATH x.gif";
  edits.blocks[1] = "BACKIMAGEPATH ../x.gif";
  RemoveTemplateEditorWorkFiles(*settings, edits);
  for (const char* gone : {"template/nfx.html", "template/stylesnf.css", "template/jquery.js", "template_user/x.gif",
                           "template_user/l_x.gif", "template_user/images/x.usr"})
    EXPECT_FALSE(Exists(gone)) << gone;

  // Put back because the first run deleted it. With block 0 cleared, "../x.gif" is the one name
  // left, so this file surviving shows that such a name is skipped and not cut down to "x.gif".
  Write("template_user/x.gif", "work");
  edits.blocks[0].clear();
  RemoveTemplateEditorWorkFiles(*settings, edits);
  EXPECT_TRUE(Exists("x.gif")) << "\"../x.gif\" deletes nothing";
  EXPECT_TRUE(Exists("template_user/x.gif"));
}

}  // namespace
}  // namespace vlm
