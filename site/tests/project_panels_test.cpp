// The fills of the main window's project panels and the action states.
#include <gtest/gtest.h>

#include <algorithm>

#include "site/core/dialogs/html_languages.h"
#include "site/core/dialogs/project_panels.h"
#include "site/testing/recording_build_services.h"
#include "site/testing/settings_sandbox.h"
#include "site/tests/page_operations_site.h"

namespace vlm {
namespace {

using testing::SettingsSandbox;

// The pointer leads into the given list. Callers that pass a temporary list may use it within the
// same statement but must not keep it. A missing name gives null, which most checks here
// dereference directly, so a renamed action shows up as a crash.
const ActionState* Find(const ActionStates& states, const std::string& name) {
  const auto it =
      std::find_if(states.begin(), states.end(), [&](const ActionState& s) { return s.objectName == name; });
  return it == states.end() ? nullptr : &*it;
}

TEST(ProjectPanelsTest, HtmlLanguageTableHasEveryNameOnceWithItsCode) {
  ASSERT_EQ(HtmlLanguages().size(), 56u);
  EXPECT_EQ(HtmlLanguages().front().name, "Afrikaans");
  EXPECT_EQ(HtmlLanguages().back().name, "Zulu");
  EXPECT_EQ(HtmlLanguageCode("Brazilian Portuguese"), "pt-br");
  // The lookup ignores letter case and spaces around the name. An unknown name gives an empty
  // code, whereas an unknown code below gives "English".
  EXPECT_EQ(HtmlLanguageCode(" indonesian "), "in");
  EXPECT_EQ(HtmlLanguageCode("Klingon"), "");
  EXPECT_EQ(HtmlLanguageName("zh-hant"), "Chinese (Traditional)");
  EXPECT_EQ(HtmlLanguageName("he"), "Hebrew");
  EXPECT_EQ(HtmlLanguageName("English"), "English") << "a name is no code";
  EXPECT_EQ(HtmlLanguageName("Farsi"), "English");
  const std::string list = HtmlLanguageFieldList();
  EXPECT_EQ(list.substr(0, 13), "Afrikaans|af|");
  // Each language adds a name and a code, both closed by "|": 56 * 2 = 112.
  EXPECT_EQ(std::count(list.begin(), list.end(), '|'), 112);
}

TEST(ProjectPanelsTest, LanguagePageShowsTheLanguagesOwnFields) {
  SettingsSandbox box;
  box.WriteWebIni(
      "WEBDEFTEMPLATE=tpl\nSITELANGUAGES=English|Deutsch|\nUNICODE2=TRUE\nLANG_CHARSETS=0|204|\n"
      "LANG_SITENAMES=One|Caf%C3%A9%20%26%20Co|\nLANG_HTML=en|xx|\nLANG_DATEFORMAT=mm/dd/yyyy|mm/dd/yy|\n"
      "LANG_BIDIMODE=0|7|\nLANG_TIMEFORMAT=1|0|\nLANG_INNOVA=10|3|\nEDITOR_TYPE=LIVE\n");
  auto ini = box.Open();
  // The second argument is the language's number, counted from 1, and picks the field of that
  // position in each LANG_ list.
  const LanguageSettingsState first = BuildLanguageSettingsState(*ini, 1);
  EXPECT_EQ(first.dateFormat, "mm/dd/yyyy");
  EXPECT_EQ(first.htmlLanguage, "English");
  EXPECT_EQ(first.timeFormatItem, 1);
  EXPECT_EQ(first.innovaItem, 10);
  EXPECT_FALSE(first.encodingBarVisible);

  const LanguageSettingsState second = BuildLanguageSettingsState(*ini, 2);
  EXPECT_EQ(second.pageTag, 2);
  // The stored name is percent-encoded UTF-8: %C3%A9 is é, %20 a space and %26 the ampersand.
  // Encoding keeps such characters apart from the "|" that divides the list.
  EXPECT_EQ(second.siteName, "Café & Co");
  EXPECT_EQ(second.dateFormat, "mm/dd/yyyy") << "the older two-digit year";
  EXPECT_EQ(second.htmlLanguage, "English") << "an unknown code";
  EXPECT_EQ(second.bidiItem, 0) << "out of range";
  EXPECT_NE(second.charsetItem, 0) << "Cyrillic is offered";
  EXPECT_FALSE(second.tinyEditor);

  // A format in the older notation and an empty one both end at the default. One already in the
  // shown notation passes unchanged.
  EXPECT_EQ(ShownDateFormat("DD, d MM, yy"), "dd mmmm, yyyy");
  EXPECT_EQ(ShownDateFormat(""), "dd mmmm, yyyy");
  EXPECT_EQ(ShownDateFormat("yyyy-mm-dd"), "yyyy-mm-dd");
}

TEST(ProjectPanelsTest, TinyLanguagesComeFromTheProjectWithEnglishFirst) {
  SettingsSandbox box;
  box.WriteWebIni("WEBDEFTEMPLATE=tpl\nSITELANGUAGES=A|B|\nEDITOR_TYPE=TINY4\nLANG_TINY=de|xx|\n");
  auto ini = box.Open();
  EXPECT_EQ(BuildLanguageSettingsState(*ini, 1).tinyLanguages, std::vector<std::string>{"en"}) << "no langs folder";

  // The settings stay open while the files appear: the folder is looked at on each build, not when
  // the settings are opened.
  box.root.Write("app/data/Site/web/tiny_mce/langs/de.js", "");
  box.root.Write("app/data/Site/web/tiny_mce/langs/fr.min.js", "");
  const LanguageSettingsState a = BuildLanguageSettingsState(*ini, 1);
  EXPECT_TRUE(a.tinyEditor);
  // The codes are the file names up to the first dot, so "fr.min.js" gives "fr". "en" leads the
  // list although it has no file here.
  EXPECT_EQ(a.tinyLanguages, (std::vector<std::string>{"en", "de", "fr"}));
  // Items count from 0, so "de" behind the fixed "en" is item 1.
  EXPECT_EQ(a.tinyItem, 1);
  EXPECT_EQ(BuildLanguageSettingsState(*ini, 2).tinyItem, 0) << "an unlisted code selects the first";
}

TEST(ProjectPanelsTest, MenuOptionsFollowTheTemplateType) {
  SettingsSandbox box;
  box.WriteWebIni(
      "WEBDEFTEMPLATE=tpl\nWEBDEFTEMPLATE_TYPE=4\nWEBTEMPLATE_NAV=TRUE\nUSESUBSUBINMENU=TRUE\nSUBSUBPOS=2\n"
      "PAGEHEADERSON=TRUE\nUSETEXTPHEADERS=FALSE\nTEMPLATETEXTPAGEHEADER=FALSE\n");
  auto ini = box.Open();
  // The last argument is the page header item to keep; with -1 the item follows from the settings
  // instead. A filled option list hides the collapsible choice here, and the empty one further
  // down shows it.
  MenuOptionsState four = BuildMenuOptionsState(*ini, "1|0|", -1);
  EXPECT_FALSE(four.collapsibleVisible);
  EXPECT_TRUE(four.animatedVisible && four.detachableVisible && four.clickableVisible);
  ASSERT_EQ(four.submenuPositionItems.size(), 5u);
  // The item is not the stored number: SUBSUBPOS=2 selects item 4 of the five offered for this
  // template type.
  EXPECT_EQ(four.submenuPositionItem, 4);
  EXPECT_TRUE(four.thirdLevelCollapsibleEnabled);
  EXPECT_EQ(four.pageHeaderItems.size(), 3u);
  EXPECT_EQ(four.pageHeaderItem, 2) << "graphical headers";

  // The settings are changed in memory, and the next build works from these values without reading
  // the file again.
  ini->WEBDEFTEMPLATE_TYPE = 3;
  ini->WEBTEMPLATE_ART = true;
  MenuOptionsState art = BuildMenuOptionsState(*ini, "", 0);
  EXPECT_TRUE(art.collapsibleVisible) << "empty options";
  EXPECT_EQ(art.submenuPositionItems.size(), 4u);
  EXPECT_EQ(art.submenuPositionItem, 1);
  EXPECT_FALSE(art.submenuControlsEnabled);
  EXPECT_EQ(art.pageHeaderItem, 0) << "a kept selection";
  // The file said FALSE, so building the state can change the settings it is given. Code that
  // saves them afterwards saves this value too.
  EXPECT_TRUE(ini->USETEXTPHEADERS);

  ini->WEBDEFTEMPLATE_TYPE = 2;
  ini->WEBTEMPLATE_ART_V3 = true;
  ini->SPACESAVINGMENUS = false;
  EXPECT_TRUE(BuildMenuOptionsState(*ini, "", 5).collapsible);
  // The template offers a choice of its own here: the 5 passed as kept selection is not taken
  // over, and item 1 is selected.
  EXPECT_EQ(BuildMenuOptionsState(*ini, "", 5).pageHeaderItem, 1);
}

TEST(ProjectPanelsTest, PageStatusTextByPageType) {
  // Type 0 stands for an ordinary page and shows all parts: name, folder with file, page number,
  // the 5 from the input, and the size. The special types shorten this to a fixed text or to name
  // and number.
  struct Row {
    int type;
    const char* expected;
  };
  const Row rows[] = {
      {110, "Index Page [index.html]"},
      {111, " WEB footer"},
      {145, " WEB Main"},
      {183, "Main [24]"},
      {0, "Main [docs/about.html] [24][5] 120 bytes"},
  };
  for (const Row& row : rows) {
    PageStatusInput page{row.type, "Main", 24, "docs/", "about.html", 5, 120, "index.html"};
    EXPECT_EQ(PageStatusText(page), row.expected) << row.type;
  }
  // A size of -1 leaves the byte count out altogether. A full web address takes the place of
  // folder and file name.
  PageStatusInput missing{0, "Main", 24, "", "http://example.com/", 5, -1, "index.html"};
  EXPECT_EQ(PageStatusText(missing), "Main [http://example.com/] [24][5]");
}

TEST(ProjectPanelsTest, ModuleShowsTheCurrentPagesStatus) {
  testing::PageOperationsSite site;
  testing::RecordingBuildServices build;
  // Gives page 24 a file of five bytes under the name held in its W_SPECIALPAGEID, so there is
  // something on disk to report on.
  site.sandbox.root.Write("app/data/Site/web/" + site.Text(24, "W_SPECIALPAGEID"), "12345");
  site.Go(24);
  // Drops whatever Go has reported, so that the count below covers the one call to ShowPageStatus.
  build.status.clear();
  site.web->ShowPageStatus();
  ASSERT_EQ(build.status.size(), 1u);
  EXPECT_EQ(build.status[0].substr(0, 2), "2:");
  EXPECT_NE(build.status[0].find("[24]["), std::string::npos) << build.status[0];
  site.Go(22);
  site.web->ShowPageStatus();
  // The list is not cleared before this second page, which is why the last entry is checked and
  // not the count. The leading "2:" comes before the status text, which begins with the footer.
  EXPECT_EQ(build.status.back(), "2: WEB footer");
}

TEST(ProjectPanelsTest, DeleteIsRefusedForFixedPagesAndTheOnlyLanguage) {
  for (int type : {110, 111, 117, 134, 139, 182, 187, 191, 192}) {
    const ActionStates states = PageActionStates({type, {true, 2, 9}, 1});
    // enabled is an optional value: the star reads the state inside and needs one to be set.
    EXPECT_FALSE(*Find(states, "action_file_delete")->enabled) << type;
  }
  EXPECT_TRUE(*Find(PageActionStates({0, {true, 2, 9}, 1}), "action_file_delete")->enabled);
  EXPECT_EQ(*Find(PageActionStates({0, {true, 1, 6}, 1}), "action_file_delete")->caption, "Delete Menu");

  // The same page of type 110 with one language and then with two: the last input field turns both
  // the state and the caption from a refused "Delete Page" into an allowed "Delete Language".
  const ActionStates one = PageActionStates({110, {true, 0, 4}, 1});
  EXPECT_FALSE(*Find(one, "action_file_delete")->enabled);
  EXPECT_EQ(*Find(one, "action_file_delete")->caption, "Delete Page");
  const ActionStates two = PageActionStates({110, {true, 0, 4}, 2});
  EXPECT_TRUE(*Find(two, "action_file_delete")->enabled);
  EXPECT_EQ(*Find(two, "action_file_delete")->caption, "Delete Language");

  EXPECT_TRUE(*Find(PageActionStates({205, {}, 1}), "action_file_duplica")->enabled);
  EXPECT_FALSE(*Find(PageActionStates({145, {}, 1}), "action_file_duplica")->enabled);
}

TEST(ProjectPanelsTest, TreeActionsFollowTheSelectedNode) {
  TreeActionsInput none;
  for (const ActionState& state : TreeActionStates(none)) {
    // The bare state.enabled asks whether the action has a state at all, and the starred one below
    // reads it. Actions without a state are skipped, as are those with "file" in the name.
    if (state.objectName.rfind("act", 0) == 0 && state.objectName.find("file") == std::string::npos && state.enabled) {
      EXPECT_FALSE(*state.enabled) << state.objectName;
    }
  }

  TreeActionsInput page;
  page.node = {true, 2, 10};
  ActionStates states = TreeActionStates(page);
  EXPECT_TRUE(*Find(states, "act_web_sub_addSubpage")->enabled);
  EXPECT_TRUE(*Find(states, "act_hiddeninmenu")->enabled);
  EXPECT_EQ(*Find(states, "act_hiddeninmenu")->caption, "Hidden In Menu");

  // Archiving switches off the menu and sitemap choices, but the archive action itself stays
  // enabled for an archived page.
  page.archived = true;
  states = TreeActionStates(page);
  EXPECT_FALSE(*Find(states, "act_hiddeninmenu")->enabled);
  EXPECT_FALSE(*Find(states, "action_hiddeninsitemap")->enabled);
  EXPECT_TRUE(*Find(states, "action_archivepage")->enabled);

  TreeActionsInput intro;
  intro.node = {true, 0, 7};
  states = TreeActionStates(intro);
  EXPECT_EQ(*Find(states, "act_hiddeninmenu")->caption, "Disable Intro Page");
  EXPECT_FALSE(*Find(states, "act_web_sub_rename")->enabled);

  TreeActionsInput detail;
  detail.node = {true, 3, 36};
  detail.mysqlEnabled = true;
  states = TreeActionStates(detail);
  EXPECT_TRUE(*Find(states, "act_adddetailpage")->visible);
  // No value means that the build decides just the visibility of this action and leaves its
  // enabled state alone.
  EXPECT_FALSE(Find(states, "act_adddetailpage")->enabled.has_value());

  // Without editorExists the result is an empty list, even with a selection and something to
  // paste: no action is touched. With an editor, copying depends on the selection and pasting on
  // canPaste.
  EXPECT_TRUE(ClipboardActionStates({.projectBound = true, .hasSelection = true, .canPaste = true}).empty());
  const ActionStates clip = ClipboardActionStates({.projectBound = true, .editorExists = true, .canPaste = true});
  EXPECT_FALSE(*Find(clip, "action_edit_copy")->enabled);
  EXPECT_TRUE(*Find(clip, "action_edit_paste")->enabled);
}

}  // namespace
}  // namespace vlm
