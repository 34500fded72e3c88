// The browse-mode settings: the "|" list read along the template's chain,
// its 15 numbers and flag, and the template's TEMPLATE-TYPE.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "shell/core/pageview/browse_mode_settings.h"
#include "foundation/core/settings/site_ini.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

TEST(BrowseModeSettings, ListFieldsWithTheirDefaults) {
  struct Case {
    const char* name;
    const char* list;
    int field5;
    int field15;
    bool flag;
  };
  // Fields count from 1. In the last row the fifth field " 77 " loses its blanks and reads 77; the
  // list stops after six fields, so field 15 is 0 and the flag, the sixteenth, falls back to true.
  const Case cases[] = {
      {"empty list", "", 0, 0, true},
      {"numbers only", "1|2|3|4|120|30|200|8|9|10|11|12|13|14|15", 120, 15, true},
      {"flag off", "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|false", 5, 15, false},
      {"unparsable and blank fields", " x |2|3|4| 77 |6", 77, 0, true},
  };
  for (const Case& c : cases) {
    BrowseModeSettings settings = ParseBrowseModeSettings(c.list, 3);
    EXPECT_EQ(settings.Number(5), c.field5) << c.name;
    EXPECT_EQ(settings.Number(15), c.field15) << c.name;
    EXPECT_EQ(settings.Flag(), c.flag) << c.name;
    EXPECT_EQ(settings.templateType, 3) << c.name;
  }
  // Numbers run from 1 to 15: asking for 0 or 16 gives 0, not the list's 9.
  EXPECT_EQ(ParseBrowseModeSettings("9", 0).Number(0), 0);
  EXPECT_EQ(ParseBrowseModeSettings("9", 0).Number(16), 0);
}

TEST(BrowseModeSettings, TheUserFileWinsOverTheTemplateFileAndTheSiteIniBlock) {
  testing::ProjectSandbox box;
  const std::string project = box.MakeProject("bmode");
  TWebIni settings(project, false, "bmode");
  settings.projectTemplateFolder = project + "template/";
  settings.userTemplateFolder = project + "template_user/";
  EnsureFolder(settings.projectTemplateFolder);
  EnsureFolder(settings.userTemplateFolder);

  // The test has written none of the settings files yet, so the defaults hold.
  EXPECT_EQ(LoadBrowseModeSettings(settings).Number(5), 0);
  EXPECT_TRUE(LoadBrowseModeSettings(settings).Flag());

  SaveTextFile(settings.projectTemplateFolder + "site.ini",
               "TEMPLATE-TYPE=4\r\n[bmode.ini]\r\n1|2|3|4|50|6|7|8|9|10|11|12|13|14|15|false\r\n[END]\r\n");
  // The loads above may have left site.ini cached as absent; without this step the block just
  // written could be missed.
  ClearSiteIniCache();
  BrowseModeSettings fromBlock = LoadBrowseModeSettings(settings);
  EXPECT_EQ(fromBlock.Number(5), 50);
  EXPECT_FALSE(fromBlock.Flag());
  EXPECT_EQ(fromBlock.templateType, 4);

  // From here each file outranks the one before it: field 5 goes from the block's 50 to 60 and
  // then to 70. The earlier files stay in place, so the values show the precedence and not just a
  // file being found.
  SaveTextFile(settings.projectTemplateFolder + "bmode.ini", "0|0|0|0|60");
  EXPECT_EQ(LoadBrowseModeSettings(settings).Number(5), 60);
  SaveTextFile(settings.userTemplateFolder + "bmode.ini", "0|0|0|0|70");
  EXPECT_EQ(LoadBrowseModeSettings(settings).Number(5), 70);
}

}  // namespace
}  // namespace vlm
