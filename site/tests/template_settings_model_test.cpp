// Template settings without the window: loading the ten pages, saving them
// with the site files and rebuilds their changes need.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "site/core/dialogs/template_settings_model.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

// Each call is noted as a short string, in order, so a test can compare a whole save at once. The
// timeline and captcha entries copy the setting as it stands when the call comes, which shows that
// Save had already put the new value into the settings.
class RecordingTemplateServices : public TemplateSettingsServices {
 public:
  void InstallLightboxScripts(TWebIni&) override { calls.push_back("lightbox"); }
  void CopyTimelineFiles(const TWebIni& s) override { calls.push_back("timeline " + s.TIMELINE_SCHEMA); }
  void CopyCaptchaSizeImage(const TWebIni& s) override { calls.push_back("captcha " + s.CAPTCHASIZE); }
  void WriteMobileIndex(const std::string&) override { calls.push_back("mobile index"); }
  void PrepareProject() override { calls.push_back("prepare"); }
  void BuildSite() override { calls.push_back("build"); }
  std::vector<std::string> calls;
};

// A mix of good and unlisted values: the captcha size, the captcha theme and the timeline preset
// name nothing that can be chosen. TEXTSIZE_EM starts as TRUE so that a save can be seen to switch
// it off, and REFRESHALL starts as FALSE so that a build has to be asked for.
constexpr const char* kSettings =
    "WEBDEFTEMPLATE=tpl\nSITELANGUAGES=English|\nCAPTCHASIZE=gigantic\nCAPTCATHEME=pink\nHTML_OUTPUT=\n"
    "TEMPLATE_LOGIN_TEMPLATE=topbar\nTEMPLATE_LOGIN_TYPE=2\nTEXTSIZE_EM=TRUE\nREFRESHALL=FALSE\n"
    "SLIDESHOWLBOX_SCHEMA_JQUERY=white\nTIMELINE_SCHEMA=gone\nRANKING_PRESET=RANKING_CSS_STARS\n"
    "SEARCH_RESBGCOLOR=\nMOBILE_V20=TRUE\n";

class TemplateSettingsModelTest : public ::testing::Test {
 protected:
  // The settings and the template files must be on disk before Open and Load, because the model's
  // lists of float logins and timeline presets reflect what is there.
  void SetUp() override {
    box.WriteWebIni(kSettings);
    // The two logins differ in type, so picking sidebar must move TEMPLATE_LOGIN_TYPE from 2 to 3.
    box.root.Write("app/webtemplates/___shared/float/topbar.ini", "[LOGIN_TYPE]2[END]");
    box.root.Write("app/webtemplates/___shared/float/sidebar.ini", "[LOGIN_TYPE]3[END]");
    box.root.Write("app/webtemplates/___shared/multibox/fancybox_white.zip", "");
    box.root.Write("app/webtemplates/___shared/multibox/fancybox_dark.zip", "");
    box.root.Write("app/webtemplates/___shared/timeline/flat/timeline.css", "");
    // Plays the part of timeline files installed earlier in the project. Tests look at this folder
    // to tell whether a save removed them.
    box.root.Write("app/data/Site/web/vlm_data/timeline/timeline.css", "x");
    ini = box.Open();
    model.Load(*ini);
  }
  // Saves and reads web.ini back.
  std::string SaveAndRead() {
    // Every call adds to the same services.calls, so a test that saves more than once sees the
    // entries of all its saves unless it clears them.
    model.Save(*ini, services);
    return box.ReadWebIni();
  }

  // The sandbox stands first so that it is destroyed last, after the settings opened from it.
  SettingsSandbox box;
  std::unique_ptr<TWebIni> ini;
  TemplateSettingsModel model;
  RecordingTemplateServices services;
};

TEST_F(TemplateSettingsModelTest, UnlistedValuesShowTheirDefaults) {
  EXPECT_EQ(model.captchaSize, "medium");
  EXPECT_EQ(model.captchaTheme, "blackglass");
  EXPECT_EQ(model.htmlVersion, "HTML5");
  EXPECT_EQ(model.floatLogin, "topbar");
  EXPECT_EQ(model.floatLogins.front(), kNoFloatLogin);
  // The empty entry stands for no preset; flat comes from the folder written in SetUp.
  EXPECT_EQ(model.timelinePresets, (std::vector<std::string>{"", "flat"}));
  EXPECT_EQ(model.timelinePreset, "") << "a preset that is not installed";
  // RANKING_CSS_STARS in the settings is shown as plain stars.
  EXPECT_EQ(model.rankingPreset, "stars");
  EXPECT_EQ(model.searchResultColour, "none");
  EXPECT_EQ(model.mobileVersion, "VERSION 2");
}

TEST_F(TemplateSettingsModelTest, MinimumWidthKeepsOnlyPlainNumbers) {
  const std::pair<const char*, const char*> rows[] = {
      {"300", "300"}, {"300px", "auto"}, {"", "auto"}, {"abc", "auto"}, {"auto", "auto"}};
  for (const auto& [typed, stored] : rows) {
    model.minTemplateWidth = typed;
    // The line ends on both sides make the search match a whole line. Without the closing one, a
    // stored 300px would pass for 300.
    EXPECT_NE(SaveAndRead().find(std::string("\r\nTEMPLATE_RESPONSIVE_MW=") + stored + "\r\n"), std::string::npos)
        << typed;
  }
}

TEST_F(TemplateSettingsModelTest, OkWritesEmOffAndNoFloatLoginPreparesOnce) {
  model.floatLogin = kNoFloatLogin;
  const std::string text = SaveAndRead();
  // The model was not told to change this; the stored TRUE becomes FALSE by saving alone.
  EXPECT_NE(text.find("\r\nTEXTSIZE_EM=FALSE\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nTEMPLATE_LOGIN_TEMPLATE=\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nTEMPLATE_LOGIN_TYPE=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nSEARCH_RESBGCOLOR=none\r\n"), std::string::npos) << "untouched empty highlight";
  EXPECT_NE(text.find("\r\nCAPTCHASIZE=medium\r\n"), std::string::npos);
  // Dropping the login changes several settings together, yet the project is prepared a single
  // time.
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "prepare"), 1);
  EXPECT_EQ(ini->floatLoginDefinition, "");
}

TEST_F(TemplateSettingsModelTest, ChangesInstallTheirFilesAndPickTheFollowUp) {
  model.floatLogin = "sidebar";
  model.multiboxSchema = "dark";
  model.timelinePreset = "flat";
  model.mobileVersion = "VERSION 1";
  EXPECT_EQ(model.Save(*ini, services), TemplateFollowUp::PrepareProject);
  // The type is the 3 from sidebar.ini; the test sets only the name.
  EXPECT_EQ(ini->TEMPLATE_LOGIN_TYPE, 3);
  EXPECT_FALSE(IsFolder(box.Project() + "web/vlm_data/timeline/")) << "the old timeline files go";
  // The order counts here. The captcha entry appears although the test never touched the captcha:
  // the stored gigantic was loaded as medium, and medium is what gets saved.
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"lightbox", "timeline flat", "captcha medium", "mobile index", "prepare"}));

  // Nothing that needs a rebuild: a build only while REFRESHALL is set.
  services.calls.clear();
  // Loading again takes the state left by the first save as the new starting point, so the
  // slideshow speed is the one difference.
  model.Load(*ini);
  model.slideshowSpeed = 7000;
  EXPECT_EQ(model.Save(*ini, services), TemplateFollowUp::Nothing);
  ini->REFRESHALL = true;
  // The model is the same as in the save before; the flag in the settings alone turns Nothing into
  // BuildSite.
  EXPECT_EQ(model.Save(*ini, services), TemplateFollowUp::BuildSite);
  // A single entry also proves that the save answering Nothing called no service.
  EXPECT_EQ(services.calls, std::vector<std::string>{"build"});
}

TEST_F(TemplateSettingsModelTest, TemplateButtonNeedsAnArtTemplate) {
  // The model keeps its wish through both saves. Only WEBTEMPLATE_ART in the settings decides
  // whether it is stored.
  model.templateButton = true;
  model.Save(*ini, services);
  EXPECT_FALSE(ini->SEARCH_CSS_BUTTON);
  ini->WEBTEMPLATE_ART = true;
  model.Save(*ini, services);
  EXPECT_TRUE(ini->SEARCH_CSS_BUTTON);
}

TEST_F(TemplateSettingsModelTest, ColourPickedBeforeCancelReachesTheNextSave) {
  // StoreColour writes straight into the settings and bypasses the model, so there is nothing for
  // a cancel to undo.
  StoreColour(*ini, TemplateColour::SearchResult, "FF0000");
  StoreColour(*ini, TemplateColour::RankingArea, "00FF00");
  StoreColour(*ini, TemplateColour::EditorBackground, "none");
  // Cancel: the model is dropped; the project saves later.
  ini->SaveSettings();
  const std::string text = box.ReadWebIni();
  EXPECT_NE(text.find("\r\nSEARCH_RESBGCOLOR=FF0000\r\n"), std::string::npos);
  // The area colour is the last of three values parted by bars; the two before it keep their
  // places.
  EXPECT_NE(text.find("\r\nRANKING_COLORS=ffffff|000000|00FF00|\r\n"), std::string::npos);
  // Here none is written as an empty value, whereas the search highlight is saved as the word
  // none.
  EXPECT_NE(text.find("\r\nEDITOR_BG=\r\n"), std::string::npos);
}

TEST_F(TemplateSettingsModelTest, NamesOutsideTheListsNeverBecomePaths) {
  model.floatLogin = "../../etc/passwd";
  model.timelinePreset = "../x";
  model.multiboxSchema = "../../x";
  model.Save(*ini, services);
  // An unknown login falls back to no login, while an unknown timeline preset or lightbox scheme
  // leaves the earlier value standing.
  EXPECT_EQ(ini->TEMPLATE_LOGIN_TEMPLATE, "");
  EXPECT_EQ(ini->TIMELINE_SCHEMA, "gone");
  EXPECT_EQ(ini->SLIDESHOWLBOX_SCHEMA_JQUERY, "white");
  // The refused preset counts as no change, so the installed timeline files must survive the save.
  EXPECT_TRUE(IsFolder(box.Project() + "web/vlm_data/timeline/"));
}

}  // namespace
}  // namespace vlm
