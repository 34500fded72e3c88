// The installed templates: the user template list and the files regenerated
// from the server list.
#include <gtest/gtest.h>

#include "templates/core/store/template_lists.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

TEST(TemplateLists, UpdateRecordsTheInstalledVersion) {
  testing::TemplateStoreSandbox box;
  box.AddStyle("alpha", "v1", 4);
  // The lines differ in case and in number of fields: the one for alpha ends after its third
  // field, so the update has to add the version as a fourth instead of replacing one.
  std::string list = "ba|v1|0|2|\r\n\r\nAlpha|V1|0|\r\nzeta|v2|0|1|\r\n";
  UpdateUserTemplateList(list, "alpha", "v1");
  // The line is changed in place: it keeps its own spelling, Alpha and V1, and its position after
  // ba. The 4 comes from the VERSION line that AddStyle wrote to the style's site.ini.
  EXPECT_EQ(list, "ba|v1|0|2|\r\nAlpha|V1|0|4|\r\nzeta|v2|0|1|\r\n")
      << "the line is found ignoring case but not inside another name; an empty line goes";

  UpdateUserTemplateList(list, "beta", "v3");
  EXPECT_EQ(list, "Alpha|V1|0|4|\r\nba|v1|0|2|\r\nbeta|v3|0|0|\r\nzeta|v2|0|1|\r\n")
      << "a style without site.ini is added with version 0, the list sorted";
}

TEST(TemplateLists, RegenerateWritesTheUserListAndTheWizardScript) {
  testing::TemplateStoreSandbox box;
  box.AddStyle("alpha", "v1");
  box.AddStyle("alpha", "v3");
  box.AddStyle("beta", "red");
  box.WriteServerList("alpha|v1|3|10412611|\r\n\r\nbeta|red|2|10412|blue|||\r\n");

  EXPECT_TRUE(RegenerateTemplateList({.silent = true}));
  // The user list comes from the style folders in the store, not from the server list: alpha v3 is
  // listed although no server line names it.
  EXPECT_EQ(box.root.Read(box.Rel(box.Store() + "templatesuser.ini")), "alpha|v1|0|\r\nalpha|v3|0|\r\nbeta|red|0|\r\n");
  const std::string script = box.root.Read(box.Rel(box.Store() + "webtemplates.js"));
  EXPECT_TRUE(
      script.starts_with("function offSrc(){var a=[];var b=[];\r\na.push(['alpha','v1',3,1,0,1,1]);b.push(0);"));
  // One server line for v1 gives more than one row in the script: the first is v1 and the last is
  // v10, with the same numbers behind them.
  EXPECT_NE(script.find("a.push(['alpha','v10',3,1,0,1,1]);b.push(0);\r\nreturn {a:a,b:b};}"), std::string::npos);
  EXPECT_EQ(script.find("beta"), std::string::npos) << "flags of seven characters or fewer are not offered";
  EXPECT_TRUE(box.messages.messages.empty());
}

TEST(TemplateLists, MissingListsAreRegeneratedOrReported) {
  testing::TemplateStoreSandbox box;
  EXPECT_FALSE(RegenerateTemplateList({}));
  EXPECT_TRUE(box.messages.Contains("templatesxm_v5.ini is missing"));
  EXPECT_FALSE(box.root.Exists(box.Rel(box.Store() + "templatesuser.ini")));

  box.AddStyle("alpha", "v2");
  box.WriteServerList("alpha|v1|3|10412611|\r\n");
  // Emptied so that the message checked below can only come from LoadUserTemplateList.
  box.messages.messages.clear();
  EXPECT_EQ(LoadUserTemplateList(), "alpha|v2|0|\r\n");
  EXPECT_TRUE(box.messages.Contains("Regenerating user template list"));
  EXPECT_FALSE(box.root.Exists(box.Rel(box.Store() + "webtemplates.js"))) << "the user list only";
}

}  // namespace
}  // namespace vlm
