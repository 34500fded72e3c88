/*
 * Reads and writes the application settings in vlm.ini through TVLMIni, each test in a sandbox
 * folder of its own. A line is a key, a blank and the value, and a missing key takes its default.
 * Tests write a file, build the object from its path and check the fields or the bytes saved. The
 * last two tests cover the box style presets and the text form of the main window's position.
 */
#include "site/core/settings/vlm_ini.h"

#include <gtest/gtest.h>

#include "site/testing/settings_sandbox.h"
#include "vlm_version.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

TEST(VlmIniTest, ValueIsEverythingAfterTheFirstBlank) {
  SettingsSandbox box;
  std::string path =
      box.root.Write("app/data/vlm.ini", "DEFADMIN Site one\r\nCLEANEXT \r\nPROJECTS_PATH \\srv\\Sites\r\n");
  TVLMIni ini(path);
  EXPECT_EQ(ini.DEFADMIN, "Site one");
  // This key is missing, but DEFADMIN is its beginning. A match by prefix would wrongly give a
  // value here.
  EXPECT_EQ(ini.DEFADMINDIR, "");
  EXPECT_TRUE(ini.AUTOUPDATE);
  EXPECT_EQ(ini.IF_LEFTPANEL, 200);
  EXPECT_EQ(ini.MAINPOS, "MAX|");
  EXPECT_TRUE(ini.CLEANEXT.starts_with("*.flv|*.xml|")) << "an empty value reads as the default";
  // Backslashes become slashes, and a closing slash is added so that file names can be appended
  // directly.
  EXPECT_EQ(ini.PROJECTS_PATH, "/srv/Sites/");
  EXPECT_EQ(ini.ReadKey("DEFADMIN", "x"), "Site one");
  EXPECT_EQ(ini.ReadKey("NOPE", "x"), "x");
  // The times can be compared for equality because the sandbox replaces the clock.
  EXPECT_EQ(ini.runStart, NowDateTime());
}

TEST(VlmIniTest, SaveWritesTheFixedOrderAndLeavesOutUnsetOptionalLines) {
  SettingsSandbox box;
  // HTTPPWD stands without a blank and is saved with one, the old version number gives way to that
  // of the build, and the unknown key is dropped.
  std::string path = box.root.Write("app/data/vlm.ini", "DEFADMIN Shop\r\nUNKNOWN 1\r\nVERSIONNR 0.0\r\nHTTPPWD\r\n");
  TVLMIni ini(path);
  ini.SaveSettings();
  std::string saved = box.root.Read("app/data/vlm.ini");
  EXPECT_TRUE(saved.starts_with("DEFADMIN Shop\r\nDEFADMINDIR \r\n\r\nAUTOUPDATE TRUE\r\n")) << saved;
  EXPECT_NE(saved.find("\r\nPHP_EXT .php\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nVERSIONNR " + std::string(build::kFileVersion) + "\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nHTTPPWD \r\n\r\n\r\nLASTWEBTEMPLATE \r\n"), std::string::npos) << saved;
  for (const char* absent : {"ASCIIUPLOADEXT", "OPTIMIZEEXT", "DISABLETEMPLATEAUTOUPDATE", "UNKNOWN"})
    EXPECT_EQ(saved.find(absent), std::string::npos) << absent;

  // Once they have a value, the optional lines appear in the saved file.
  ini.ASCIIUPLOADEXT = "txt|";
  ini.DISABLETEMPLATEAUTOUPDATE = true;
  ini.SaveSettings();
  saved = box.root.Read("app/data/vlm.ini");
  EXPECT_NE(saved.find("\r\nASCIIUPLOADEXT txt|\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\n\r\n\r\nDISABLETEMPLATEAUTOUPDATE TRUE\r\n"), std::string::npos);
}

TEST(VlmIniTest, DownloadPasswordIsSavedProtected) {
  SettingsSandbox box;
  std::string path = box.root.Write("app/data/vlm.ini", "HTTPPWD open sesame\r\n");
  // The first object reads the clear text and protects it on saving. A second one is needed to see
  // what the file now holds.
  TVLMIni(path).SaveSettings();
  TVLMIni ini(path);
  EXPECT_TRUE(ini.HTTPPWD.starts_with("ENC1:"));
  EXPECT_EQ(RevealPassword(ini.HTTPPWD, PasswordLegacy::kAsEntered), "open sesame");
}

TEST(VlmIniTest, BoxStylePresetsSplitAtTheMarker) {
  SettingsSandbox box;
  box.root.Write("app/presets/boxstyles.ini",
                 "[TEMPLATES]\r\nplain\r\nshadow\r\n[END]\r\n[plain]\r\nb=1\r\n[END]\r\n[shadow]\r\ns=2\r\n[END]\r\n");
  TVLMIni ini(box.App() + "data/vlm.ini");
  ini.LoadBoxStylePresets();
  // The names come from the block up to the first [END], and what follows it is kept as the preset
  // text.
  EXPECT_EQ(ini.boxStyleNames, "plain|shadow|");
  EXPECT_NE(ini.boxStylePresets.find("[shadow]"), std::string::npos);
}

TEST(VlmIniTest, MainWindowPlacement) {
  const struct {
    const char* text;
    bool maximized;
    // An empty width or height falls back to 800 and 600: "|10|20|||" gives left 10, top 20 and
    // that size.
    int left, top, width, height;
  } cases[] = {
      {"MAX|", true, 0, 0, 800, 600},
      {"", true, 0, 0, 800, 600},
      {"|10|20|||", false, 10, 20, 800, 600},
      {"|5|6|1024|700|", false, 5, 6, 1024, 700},
  };
  for (const auto& c : cases) {
    MainWindowPlacement p = ParseMainPos(c.text);
    EXPECT_EQ(p.maximized, c.maximized) << c.text;
    // A maximized window has no position of its own to check.
    if (c.maximized) continue;
    EXPECT_EQ(p.left, c.left) << c.text;
    EXPECT_EQ(p.top, c.top) << c.text;
    EXPECT_EQ(p.width, c.width) << c.text;
    EXPECT_EQ(p.height, c.height) << c.text;
  }
  EXPECT_EQ(FormatMainPos({false, 1, 2, 3, 4}), "|1|2|3|4|");
  // A placement with nothing set counts as maximized.
  EXPECT_EQ(FormatMainPos({}), "MAX|");
}

}  // namespace
}  // namespace vlm
