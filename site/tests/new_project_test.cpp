// New projects: the folder name rules, the quick dialog's checks and the
// creation from the wizard's answers over the shipped template and recipe.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/testing/program_home.h"
#include "platform/dataset/dataset.h"
#include "site/core/project/create/new_project.h"
#include "site/core/project/open/open_result.h"
#include "site/tests/new_project_site.h"

namespace vlm {
namespace {

using testing::NewProjectSite;
using testing::ReadFileBytes;

// Characters such as the colon, bar, quote and slash each become one underscore, and outer spaces
// go. Dots survive inside a longer name, as in "a_.._b", while "." and ".." alone give an empty
// name, which means unusable.
TEST(NewProjectTest, FolderNames) {
  const struct {
    const char* typed;
    const char* folder;
  } cases[] = {{"a:b|c", "a_b_c"},  {"it's", "it_s"}, {" Shop ", "Shop"}, {"Ünïcode Laden", "Ünïcode Laden"},
               {"..", ""},          {".", ""},        {"", ""},           {"a/../b", "a_.._b"},
               {"\\x*y?", "_x_y?"}, {"<>\"", "___"}};
  for (const auto& c : cases) EXPECT_EQ(ProjectFolderNameOf(c.typed), c.folder) << c.typed;
  EXPECT_EQ(CleanProjectFolderName("a:b|c"), "a_b_c");
}

TEST(NewProjectTest, QuickDialogChecks) {
  NewProjectSite site;
  site.MakeProject("Shop");
  std::string language;
  // The language is passed by reference: an empty one is filled with English even though the blank
  // name is refused.
  EXPECT_EQ(CheckQuickProject(site.Projects(), "  ", language), "Please define project name!");
  EXPECT_EQ(language, "English");
  language = "Deutsch";
  EXPECT_EQ(CheckQuickProject(site.Projects(), "Shop", language), "Project with same name already exists!");
  // An empty text means the name is accepted, and a language already chosen is left as it is.
  EXPECT_EQ(CheckQuickProject(site.Projects(), "shop2", language), "");
  EXPECT_EQ(language, "Deutsch");
}

TEST(NewProjectTest, CreatesOpensAndAddsPages) {
  NewProjectSite site;
  // The typed name holds characters a folder may not have, so this also shows that creation uses
  // the cleaned name, a_b_c, for the folder and later for DEFADMIN.
  const NewProjectOutcome outcome = CreateWizardProject(site.Request("a:b|c"));
  // Stops the test on failure, since the lines below use the open project.
  ASSERT_EQ(outcome.code, kOpenOk) << outcome.message;
  const std::string project = site.Projects() + "a_b_c/";
  EXPECT_TRUE(PathExists(project + "Web.xml"));
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->folder, project);
  // The checks that follow read web.ini from disk, so the settings in memory have to be written
  // first.
  Project()->settings->SaveSettings();
  const std::string ini = project + "web.ini";
  EXPECT_EQ(ReadFileValue(ini, "SITELANGUAGES", ""), "English|");
  EXPECT_EQ(ReadFileValue(ini, "HTML_OUTPUT", ""), "HTML5");
  EXPECT_EQ(ReadFileValue(ini, "UNICODE2", ""), "TRUE");
  EXPECT_EQ(ReadFileValue(ini, "WEBDEFTEMPLATESTYLE", ""), "v5");
  // Per-language settings are lists with a bar after each entry; one language gives one entry.
  EXPECT_EQ(ReadFileValue(ini, "LANG_SITENAMES", ""), "My Site|");
  EXPECT_EQ(ReadFileValue(ini, "LANG_HTML", ""), "en|");
  EXPECT_EQ(ReadFileBytes(project + "template/site.ini"),
            ReadFileBytes(site.App() + "webtemplates/vandel21/v5/site.ini"));
  for (const char* sub : {"web/documents/", "web/vlm_data/", "images/", "web/extimages/"})
    EXPECT_TRUE(IsFolder(project + sub)) << sub;
  EXPECT_EQ(site.app.DEFADMIN, "a_b_c");

  Dataset& table = site.data.tabWeb;
  // Moves the cursor to the first page, which the next two checks read.
  ASSERT_TRUE(table.Locate("W_ID", Value(outcome.firstPageId)));
  EXPECT_EQ(table.FieldByName("W_SPECIALPAGEID").AsString(), "index");
  // The type comes from the request's first layout, default.r01. The page is called Home there,
  // but its W_SPECIALPAGEID is index.
  EXPECT_EQ(table.FieldByName("W_PAGETYPE").AsInteger(), 1);
  bool about = false;
  // Walks the whole table, so the cursor no longer stands on the first page afterwards.
  for (table.First(); !table.Eof(); table.Next()) about |= table.FieldByName("W_SPECIALPAGEID").AsString() == "about";
  EXPECT_TRUE(about);
  EXPECT_FALSE(outcome.hasLivePages);
  EXPECT_EQ(ProjectStage(), kStageNormal);
}

// An existing folder, or a name that is no folder of its own, creates
// nothing; the existing project's page table keeps its bytes.
TEST(NewProjectTest, RefusesUsedAndUnusableNames) {
  NewProjectSite site;
  const std::string shop = site.MakeProject("Shop");
  const std::string before = ReadFileBytes(shop + "Web.xml");
  // Shop is taken; the other three clean to an empty folder name.
  for (const char* name : {"Shop", "..", ".", " "}) {
    const NewProjectOutcome outcome = CreateWizardProject(site.Request(name));
    EXPECT_NE(outcome.code, kOpenOk) << name;
    EXPECT_FALSE(outcome.message.empty()) << name;
  }
  EXPECT_EQ(ReadFileBytes(shop + "Web.xml"), before);
  EXPECT_EQ(Project(), nullptr);
  // The projects folder lies inside the program folder, so a project made for ".." would have put
  // its table here.
  EXPECT_FALSE(PathExists(site.App() + "Web.xml"));
}

TEST(NewProjectTest, MissingRecipeCreatesNoFolder) {
  NewProjectSite site;
  // Removes the recipe from the sandbox's copy only. Creation has to notice the gap before it
  // makes the folder, or a half-made project would block the name.
  DeleteFiles(site.App() + "install/makenewadmin.ini");
  const NewProjectOutcome outcome = CreateWizardProject(site.Request("Fresh"));
  EXPECT_NE(outcome.message.find("makenewadmin.ini"), std::string::npos);
  EXPECT_FALSE(PathExists(site.Projects() + "Fresh"));
}

// A language the user names in its own tongue, and a template that is no
// installed single name (the default one is used, with a message).
TEST(NewProjectTest, LanguageAndTemplateAsAsked) {
  // In the second row the template id contains a path, so vandel21 is installed instead. The style
  // asked for, v5, is not kept with it: the fallback comes with v4.
  const struct {
    const char *language, *templateId, *htmlCode, *installedTemplate, *installedStyle;
    bool told;
  } cases[] = {{"Deutsch", "vandel21", "de|", "vandel21", "v5", false},
               {"English", "../vandel21", "en|", "vandel21", "v4", true}};
  for (const auto& c : cases) {
    // A new sandbox for each row, because both create "Laden" and a second one in the same place
    // would be refused as existing.
    NewProjectSite site;
    WizardProjectRequest request = site.Request("Laden");
    request.language = c.language;
    request.templateId = c.templateId;
    ASSERT_EQ(CreateWizardProject(request).code, kOpenOk) << c.language;
    const TWebIni& settings = *Project()->settings;
    EXPECT_EQ(settings.LANG_HTML, c.htmlCode);
    EXPECT_EQ(settings.SITELANGUAGES, std::string(c.language) + "|");
    EXPECT_EQ(settings.WEBDEFTEMPLATE, c.installedTemplate);
    EXPECT_EQ(settings.WEBDEFTEMPLATESTYLE, c.installedStyle);
    // A message is expected exactly when the template was replaced, so the first row must stay
    // silent.
    EXPECT_EQ(!site.messages.messages.empty(), c.told) << c.templateId;
  }
}

}  // namespace
}  // namespace vlm
