// What the browse view follows of the current record: its generated file,
// its menu page name, the third-menu-level flag and whether the page shows
// without its template.
#include <gtest/gtest.h>

#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/browse_record.h"
#include "site/core/project/open/open_project.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

// Opens a real project and holds page record 25 in edit state, so each test can change columns and
// read the result without posting. The state is read from the dataset's current record, which
// means a test must not move the cursor.
class BrowseRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    project = box.MakeProject("demo");
    ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
    ASSERT_TRUE(Pages().Locate("W_ID", Value(25)));
    SetDataSetBusy(Pages());
    Pages().Edit();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the unposted edits are dropped first, then the busy mark goes, and
    // only then is the project closed, while the dataset is still there to cancel on.
    Pages().Cancel();
    ClearDataSetBusy(Pages());
    CloseProject();
  }
  Dataset& Pages() { return dm().tabWeb; }
  Field Column(const char* name) { return Pages().FieldByName(name); }

  testing::ProjectSandbox box;
  std::string project;
};

TEST_F(BrowseRecord, FileAndMenuPageName) {
  Column("W_CATEGORY").SetString("Main menu");
  BrowseRecordState state = ReadBrowseRecordState(Pages(), *WebIni());
  EXPECT_EQ(state.fileName, "about.html");
  EXPECT_EQ(state.folder, project + "web/documents/");
  // The menu page name comes from the category, with the space turned into an underscore and .html
  // added. An empty category gives an empty name, not a bare ".html".
  EXPECT_EQ(state.menuPageName, "Main_menu.html");
  Column("W_CATEGORY").SetString("");
  EXPECT_EQ(ReadBrowseRecordState(Pages(), *WebIni()).menuPageName, "");
}

TEST_F(BrowseRecord, ShownWithoutTemplate) {
  struct Case {
    const char* name;
    int type;
    int notInMenu;  // -1 null
    int showMenu;   // -1 null
    const char* scripts;
    bool noTemplate;
  };
  // An ordinary page of type 0 loses its template only when it is out of the menu and W_SHOWMENU
  // is explicitly false; a null there counts as shown. Type 117 needs only the false W_SHOWMENU,
  // type 55 needs neither, and the script marker is enough by itself, even in the middle of other
  // text.
  const Case cases[] = {
      {"page in the menu", 0, 0, 1, "", false},
      {"hidden in menu, template shown", 0, 1, 1, "", false},
      {"hidden in menu, template hidden", 0, 1, 0, "", true},
      {"hidden in menu, template flag null", 0, 1, -1, "", false},
      {"sub-record with template", 117, 0, 1, "", false},
      {"sub-record without template", 117, 0, 0, "", true},
      {"type 55", 55, 0, 1, "", true},
      {"content-only script", 0, 0, 1, "x %RENDER_CONTENT_ONLY% y", true},
  };
  for (const Case& c : cases) {
    Column("W_PAGETYPE").SetInteger(c.type);
    // Clear leaves the column null, which is a different case from false, so -1 must not go
    // through SetBoolean.
    c.notInMenu < 0 ? Column("W_NOTINMENU").Clear() : Column("W_NOTINMENU").SetBoolean(c.notInMenu == 1);
    c.showMenu < 0 ? Column("W_SHOWMENU").Clear() : Column("W_SHOWMENU").SetBoolean(c.showMenu == 1);
    Column("W_PAGESCRIPTS").SetString(c.scripts);
    EXPECT_EQ(ReadBrowseRecordState(Pages(), *WebIni()).noTemplate, c.noTemplate) << c.name;
  }
}

TEST_F(BrowseRecord, ThirdMenuLevel) {
  // For a page at menu level 1 that is in the menu, the flag is the reverse of SUBSUBINMENU.
  WebIni()->SUBSUBINMENU = false;
  Column("W_NOTINMENU").SetBoolean(false);
  Column("W_MENULEVEL").SetInteger(1);
  EXPECT_TRUE(ReadBrowseRecordState(Pages(), *WebIni()).subMenu);
  WebIni()->SUBSUBINMENU = true;
  EXPECT_FALSE(ReadBrowseRecordState(Pages(), *WebIni()).subMenu);
  // The generated page's own marker says so as well.
  box.root.Write(project.substr(box.root.path().size()) + "web/documents/about.html", "<div><!--ssmenu--></div>");
  EXPECT_TRUE(ReadBrowseRecordState(Pages(), *WebIni()).subMenu);
  // TEMPLATEZERO overrides the marker in the generated page, which is still on disk at this point.
  WebIni()->TEMPLATEZERO = true;
  EXPECT_FALSE(ReadBrowseRecordState(Pages(), *WebIni()).subMenu);
}

}  // namespace
}  // namespace vlm
