// The website title settings: which block a title picture is drawn from,
// the form's values written over a block, and saving edited settings.
#include <gtest/gtest.h>

#include "foundation/core/settings/section_block.h"
#include "generation/core/styles/title_image.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/site_title/site_title_controls.h"
#include "templates/core/site_title/site_title_settings.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Fixture with a title block of font size 20 in the template's site.ini; tests add a user.ini or
// edits on top. settings points to the object WebIni() hands out once the project is open, and the
// fixture does not delete it.
class SiteTitleSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    project = box.OpenDemo();
    settings = WebIni();
    Write("template/site.ini", "[COMPANYTITLEIMAGE]\r\nFONTSIZE 20\r\nRECTTOP 4\r\n[END]\r\n");
  }
  void Write(const std::string& path, const std::string& text) { box.root.Write(box.Rel(project + path), text); }
  std::string UserIni() { return box.root.Read(box.Rel(project + "template_user/user.ini")); }

  testing::TemplateStoreSandbox box;
  std::string project;
  TWebIni* settings = nullptr;
};

TEST_F(SiteTitleSettings, BlockComesFromTemplateValueOrSite) {
  // Each source has its own font size, 20 in the template, 30 in the user file and 9 in the passed
  // value, so the result shows where it came from.
  Write("template_user/user.ini", "[COMPANYTITLEIMAGE]\r\nFONTSIZE 30\r\n[END]\r\n");
  const std::string headline = "\r\nFONTSIZE 30\r\n";
  struct Case {
    bool fromTemplate, primary;
    std::string value, expected;
  };
  // Asking for the template wins even over a passed value; otherwise a non-empty value is returned
  // as it is, and an empty one falls back to the user file. For the slogan, that fallback is
  // derived from the headline's block.
  for (const Case& c : {Case{true, true, "FONTSIZE 9", "\r\nFONTSIZE 20\r\nRECTTOP 4\r\n"},
                        Case{false, true, "FONTSIZE 9", "FONTSIZE 9"}, Case{false, true, "", headline},
                        Case{false, false, "", MakeSloganImageSettings(headline)}})
    EXPECT_EQ(GetSiteTitleImage(*settings, c.fromTemplate, c.primary, c.value), c.expected)
        << c.fromTemplate << c.primary << c.value;
}

TEST_F(SiteTitleSettings, FormValuesKeepTheKeysTheFormDoesNotShow) {
  const std::string block = "FONTSIZE 20\r\nBACKIMAGEON TRUE\r\nBACKIMAGEPATH title.png\r\nIMAGEWIDTH 640\r\n";
  SiteTitleControls controls = ReadSiteTitleControls(block, 0);
  EXPECT_EQ(controls.fontSize, 20);
  EXPECT_EQ(controls.backImage, "title.png");
  controls.fontSize = 33;
  controls.rectLeft = 12;
  // The changed form is written over the block and parsed again, so the test checks values and not
  // layout. The picture path and the width of 640 were not edited and must survive the trip.
  const SiteTitleControls again = ReadSiteTitleControls(SiteTitleSettingsText(block, controls, 0), 0);
  EXPECT_EQ(again.fontSize, 33);
  EXPECT_EQ(again.rectLeft, 12);
  EXPECT_EQ(again.backImage, "title.png");
  EXPECT_EQ(again.imageWidth, 640);
}

TEST_F(SiteTitleSettings, SavedSettingsGoToTheUserFileOnlyWhenChanged) {
  // No user file has been written here, so this is the block in force without one, the baseline
  // that edits are compared with.
  const std::string stored = GetSiteTitleImage(*settings, false, true, "");
  // The names are passed back unchanged and the headline differs by the Gif_Bits line alone, which
  // does not count as a change: the result is false and nothing is written.
  SiteNameEdits edits{stored + "Gif_Bits 8", "", settings->CN_SINGLELINE, settings->CN_SINGLELINE2};
  EXPECT_FALSE(SaveSiteNameSettings(*settings, edits));
  EXPECT_EQ(UserIni(), "") << "only the colour depth line added: nothing changed";

  // A real change: the new text replaces the whole block in the user file instead of being merged
  // with the old keys.
  edits.headline = "FONTSIZE 44\r\nFORCE_JPG TRUE";
  SaveSiteNameSettings(*settings, edits);
  EXPECT_EQ(GetTextSection(UserIni(), "COMPANYTITLEIMAGE", true), "FONTSIZE 44\r\nFORCE_JPG TRUE");
}

}  // namespace
}  // namespace vlm
