/*
 * Checks what the editors take from the program's shared templates: the form themes read from one
 * or two style sheets, and the editor script chosen from site.ini by the page's EDITOR_TYPE. Each
 * test writes small templates of its own into a temporary program folder.
 */
#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "specialpages/core/editor/editor_config.h"
#include "specialpages/tests/admin_site.h"

namespace vlm {
namespace {

// The leading comment lists label:id pairs; Plain has no id, and its block is the one marked with
// an empty theme name.
constexpr const char* kThemes =
    "/*\r\n Blue Sky:blue\r\n Plain\r\n*/\r\n/* theme: */.d{}/* end: */\r\n/* theme:blue */.b{}/* end:blue */\r\n";

struct Themes {
  testing::TempFolder program;
  explicit Themes(const std::string& user = "") {
    program.Write("webtemplates/___shared/formbuilder/themes.css", kThemes);
    if (!user.empty()) program.Write("webtemplates/___shared/formbuilder/themes_user.css", user);
  }
};

TEST(FormThemesTest, ListsThemesAsOptionsOrNames) {
  Themes themes("/* Mine:mine */\r\n/* theme:mine */.m{}/* end:mine */\r\n/* theme:blue */.x{}/* end:blue */");
  EXPECT_EQ(ListFormThemes(themes.program.path(), true),
            "<option value=\"blue\">Blue Sky</option>\r\n<option value=\"\">Plain</option>\r\n"
            "<option value=\"mine\">Mine</option>\r\n");
  // Names come in lower case, each between line breaks, the first one included.
  EXPECT_EQ(ListFormThemes(themes.program.path(), false), "\r\nblue sky\r\nplain\r\nmine\r\n");
  // The name default selects the block with the empty id.
  EXPECT_EQ(GetFormTheme(themes.program.path(), "default"), ".d{}");
  EXPECT_EQ(GetFormTheme(themes.program.path(), "blue"), ".b{}") << "the program's sheet wins";
  EXPECT_EQ(GetFormTheme(themes.program.path(), "mine"), ".m{}");
  EXPECT_EQ(GetFormTheme(themes.program.path(), "none"), "");
}

TEST(EditorScriptTest, OnlyTinyMce4GetsItsSkinAndStyles) {
  testing::TempFolder program;
  program.Write("webtemplates/___shared/site.ini",
                "[EDITOR-JS-TINY4]\r\n  theme: \"modern\", s=%styles%  \r\n[END]\r\n[EDITOR-JS-LIVE]\r\n  live "
                "%styles% \r\n[END]\r\n");
  // The skin loses its .zip, and the styles are decoded from a%2Cb to a,b.
  testing::AdminSite tiny("EDITOR_TYPE=TINY4\r\nTINY4_SKIN=dark.zip\r\nTINY4_STYLES=a%2Cb\r\n");
  EXPECT_EQ(TWEbHtmlEditor::GetEditorScript(*tiny.ini, program.path(), tiny.box.Project()),
            "theme: \"modern\",skin: \"dark\" , s=a,b");
  testing::AdminSite live("EDITOR_TYPE=LIVE\r\n");
  // The LIVE script keeps its %styles% marker untouched.
  EXPECT_EQ(TWEbHtmlEditor::GetEditorScript(*live.ini, program.path(), live.box.Project()), "live %styles%");
}

}  // namespace
}  // namespace vlm
