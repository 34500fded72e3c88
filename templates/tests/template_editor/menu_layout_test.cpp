// A chosen menu layout: its picture installed (the PNG twin first) and the
// menu rules fitted to the picture's band height.
#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "templates/core/template_editor/menu_layout.h"

namespace vlm {
namespace {

TEST(MenuLayout, PictureIsInstalledAndRulesFollowItsBands) {
  testing::TempFolder folder;
  folder.Write("mm/m1.gif", "gif");
  folder.Write("mm/m1.png", "png");
  folder.Write("mm/m2.gif", "gif2");
  const std::string menus = folder.path() + "mm/";
  EXPECT_EQ(InstallMenuLayout(menus, "m1.gif", folder.path() + "t/images/mb.gif"), folder.path() + "t/images/mb.png");
  EXPECT_EQ(folder.Read("t/images/mb.png"), "png") << "the PNG twin is installed";
  EXPECT_EQ(InstallMenuLayout(menus, "m2.gif", folder.path() + "t/images/mb.gif"), folder.path() + "t/images/mb.gif");
  EXPECT_EQ(InstallMenuLayout(menus, "../m2.gif", folder.path() + "t/images/mb.gif"), "");

  std::vector<std::string> lines = {"#mmenu {height:20px;", "}", "#mmenu li ul{top:20px;}",
                                    "a.mmenu:hover{background-position: 0 -20px;}",
                                    "a.mmenu#ma{color:red;background-position: 0 -40px;}"};
  FitMenuRulesToBand(lines, 30, true);
  EXPECT_EQ(lines, (std::vector<std::string>{"#mmenu {height:30px;", "}", "#mmenu li ul{top:30px;}",
                                              "a.mmenu:hover{background-position: 0 -30px;}",
                                              "a.mmenu#ma{color:red;background-position: 0 -60px;}"}));
}

}  // namespace
}  // namespace vlm
