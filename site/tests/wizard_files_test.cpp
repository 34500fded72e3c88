// The new-site wizard's files: the archive unpacked by its size marker, the
// preferences the page is given, the shipped data and the page's answer
// turned into a project.
#include "site/core/project/create/wizard_files.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/command_output.h"
#include "site/core/project/open/open_result.h"
#include "site/tests/new_project_site.h"

namespace vlm {
namespace {

using testing::BuiltProgramFolder;
using testing::NewProjectSite;

// Relative to a program folder, so the same text finds the archive in the built program and in the
// sandbox.
const std::string kShippedZip = "webtemplates/___shared/wizard.zip";

// A sandbox holding the shipped wizard archive, unpacked.
struct WizardSite : NewProjectSite {
  // Marker 1 forces the unpacking. The result is checked with EXPECT because ASSERT contains a
  // return statement and cannot be used in a constructor.
  WizardSite() {
    app.WIZARDSIZE = 1;
    EXPECT_TRUE(PrepareWizardFiles());
  }
};

TEST(WizardFilesTest, ArchiveUnpackedBySizeMarker) {
  const std::int64_t size = FileSizeOf(BuiltProgramFolder() + kShippedZip);
  // Keeps the markers up to 100 in the table from being the archive's real size by chance.
  ASSERT_GT(size, 100);
  const struct {
    // Marker 1 asks for unpacking, and so does a marker above 100 that differs from the archive's
    // size. The other rows up to 100 leave the files alone, and so does the size itself, which
    // means this archive was already unpacked.
    std::int32_t marker;
    bool unpacked;
  } cases[] = {{1, true},  {50, false}, {2, false},  {100, false},
               {0, false}, {-5, false}, {101, true}, {static_cast<std::int32_t>(size), false}};
  for (const auto& c : cases) {
    // A new sandbox for each row, so a page found below was unpacked by this row's call.
    testing::ProjectSandbox site;
    CopyFileTo(BuiltProgramFolder() + kShippedZip, site.App() + kShippedZip);
    site.app.WIZARDSIZE = c.marker;
    EXPECT_EQ(PrepareWizardFiles(), c.unpacked) << c.marker;
    EXPECT_EQ(PathExists(WizardFolder() + "vlm-wizard.html"), c.unpacked) << c.marker;
    // Success stores the archive's size as the new marker: 101 becomes the real size and the next
    // call has nothing to do. After a refusal 50 stays 50.
    EXPECT_EQ(site.app.WIZARDSIZE, c.unpacked ? size : c.marker) << c.marker;
  }
}

TEST(WizardFilesTest, PrefsNameProjectsAndRememberedLayouts) {
  WizardSite site;
  // Made before Club but listed after it, so the list does not follow the order of creation.
  site.MakeProject("Shop");
  site.MakeProject("Club");
  EnsureFolder(site.Projects() + "notes/");  // no project: no web.ini
  // The remembered layouts belong to this one project type; the business type below must stay
  // without any.
  site.app.WIZARD_LASTPROJECTTYPE = "club";
  site.app.WIZARD_LAYOUTDEFAULTS = "Home=Default.r01|Events=Default.r00|";

  const std::string prefs = BuildWizardPrefs();
  ASSERT_FALSE(prefs.empty());
  EXPECT_EQ(prefs.find('\n'), std::string::npos);
  // Both the returned text and prefs.xml are checked, as the call also writes its changes back to
  // the file.
  for (const std::string& text : {prefs, LoadTextFile(WizardFolder() + "prefs.xml")}) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    // pugixml answers a path without a match with an empty node and "", so a wrong path shows up
    // as a failed comparison and not as a crash.
    EXPECT_STREQ(document.select_node("//section[@id='profile']/existingProjects").node().attribute("list").value(),
                 "Club|Shop|");
    EXPECT_STREQ(document.select_node("//type[@id='club']/pages").node().attribute("defaultLayouts").value(),
                 "Home=Default.r01|Events=Default.r00|");
    EXPECT_STREQ(document.select_node("//type[@id='business']/pages").node().attribute("defaultLayouts").value(), "");
  }
  DeleteFiles(WizardFolder() + "prefs.xml");
  EXPECT_EQ(BuildWizardPrefs(), "");
}

// Every layout the shipped preferences offer is a preset the program has,
// and the start page passes tidy.
TEST(WizardFilesTest, ShippedDataIsWhole) {
  WizardSite site;
  pugi::xml_document prefs;
  ASSERT_TRUE(prefs.load_file((WizardFolder() + "prefs.xml").c_str()));
  int layouts = 0;
  // Layouts are named in two places: as an attribute of a page, and as the id of layout elements
  // below pages that carry layoutDefaults. Both queries select the attribute itself.
  for (const char* query : {"//type/pages/page/@layout", "//pages[@layoutDefaults]/page/layouts/layout/@id"}) {
    for (const pugi::xpath_node& id : prefs.select_nodes(query)) {
      ++layouts;
      const std::string layout = id.attribute().value();
      EXPECT_TRUE(IsFile(site.App() + "install/wizard/" + layout)) << layout;
      EXPECT_TRUE(IsFile(WizardFolder() + "media/icons/" + RemoveFileExt(layout) + ".jpg")) << layout;
    }
  }
  // Without this the loop would pass unnoticed if the queries matched nothing.
  EXPECT_GT(layouts, 10);
  EXPECT_NE(LoadTextFile(WizardFolder() + "prefs.xml").find("<pages layoutDefaults="), std::string::npos);
  for (const char* file : {"global.js", "style.css"}) EXPECT_TRUE(IsFile(WizardFolder() + file)) << file;
  // tidy ends with 0 for no findings, 1 for warnings and 2 for errors, so warnings are accepted.
  // It has to be installed where the tests run.
  const auto tidy = testing::RunCommand("tidy -e -q '" + WizardFolder() + "vlm-wizard.html'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;

  // Each shipped style with its picture and how it looks.
  const std::string styles = site.App() + "webtemplates/vandel21/";
  EXPECT_EQ(WizardTemplateChoices(),
            (std::vector<WizardTemplateChoice>{{"vandel21/v4", styles + "v4/images/thumbnail.png", false},
                                               {"vandel21/v5", styles + "v5/images/thumbnail.png", true}}));
}

TEST(WizardFilesTest, AnswerDecodedPairByPair) {
  // Pairs are split before they are decoded, so %26 and %3D stay inside their values. A line break
  // parts two pairs as & does, an unknown name is skipped, and the first projName wins over the
  // second.
  const WizardAnswer answer = ParseWizardResult(
      "projName=Tom%20%26%20Jerry&siteName=A%3Db&pageList=Home%7CAbout%7C&unknown=x&templateID=vandel21"
      "\r\nstyleID=v5&projName=second");
  EXPECT_EQ(answer.projName, "Tom & Jerry");
  EXPECT_EQ(answer.siteName, "A=b");
  EXPECT_EQ(answer.pageList, "Home|About|");
  EXPECT_EQ(answer.templateID, "vandel21");
  EXPECT_EQ(answer.styleID, "v5");
  EXPECT_EQ(answer.lang, "English");
  EXPECT_EQ(ParseWizardResult("lang=Deutsch").lang, "Deutsch");
  EXPECT_EQ(ParseWizardResult("lang=&projName=x").lang, "English");
}

TEST(WizardFilesTest, AnswerMakesProjectAndIsRemembered) {
  WizardSite site;
  // An empty name makes no project, yet the chosen type is still remembered for the next time.
  const NewProjectOutcome none = CreateProjectFromWizard(ParseWizardResult("projName=&projID=club"));
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(site.app.WIZARD_LASTPROJECTTYPE, "club");
  EXPECT_EQ(Project(), nullptr);

  // The lists run side by side: Events is the second page, so it takes the second layout,
  // Default.r00, and the second category, Home.
  const NewProjectOutcome made = CreateProjectFromWizard(
      ParseWizardResult("projName=My%3AClub&siteName=The%20Club&lang=English&pageList=Home%7CEvents%7CContact%7C"
                        "&layoutList=Default.r01%7CDefault.r00%7CDefault.r18%7C&categoryList=Home%7CHome%7CHome%7C"
                        "&layoutDefaults=Home%3DDefault.r01%7C&projID=club&templateID=vandel21&styleID=v5"));
  // Has to be fatal: without a project the lines below would go through a null pointer.
  ASSERT_EQ(made.code, kOpenOk) << made.message;
  // The colon decoded from %3A becomes an underscore in the folder name.
  EXPECT_EQ(Project()->folder, site.Projects() + "My_Club/");
  EXPECT_TRUE(made.hasLivePages);  // the contact form needs the site's back-end
  EXPECT_NE(made.firstPageId, 0);
  EXPECT_EQ(site.app.WIZARD_LAYOUTDEFAULTS, "Home=Default.r01|");
  EXPECT_EQ(Project()->settings->WEBDEFTEMPLATESTYLE, "v5");
  EXPECT_EQ(Project()->settings->LANG_SITENAMES, "The Club|");
}

}  // namespace
}  // namespace vlm
