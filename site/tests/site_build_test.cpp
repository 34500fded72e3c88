// The build driver with recording stages, on a project opened headless.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/launch_fakes.h"
#include "site/testing/project_sandbox.h"
#include "site/testing/recording_build_services.h"
#include "site/core/build/build_progress.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/page_tree.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

class BuildSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = box.Projects() + "Site/";
    // The sandbox writes to paths relative to its root, so the root's part is cut off the absolute
    // folder.
    box.root.Write(folder.substr(box.root.path().size()) + "Web.xml",
                   testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "build/Web.xml")));
    box.root.Write(folder.substr(box.root.path().size()) + "web.ini", webIni);
  }

  // A failing ASSERT leaves only this helper, not the test that called it.
  void Open() { ASSERT_EQ(OpenProject(box.Projects(), "Site", false, false), 127); }
  // Goes through the open project, so it may be used only between Open and CloseProject.
  TWeb_Module& Module() { return *Project()->webModule; }
  TWebIni& Settings() { return *Project()->settings; }
  // Leaves the page table on the page asked for, so a caller can read further fields of the same
  // row right after, but loses the record that was current.
  bool Changed(int id) {
    Dataset& table = box.data.tabWeb;
    EXPECT_TRUE(table.Locate("W_ID", Value(id)));
    return table.FieldByName("W_CHANGED").AsBoolean();
  }
  void Write(const std::string& relative, const std::string& text) {
    box.root.Write(folder.substr(box.root.path().size()) + relative, text);
  }

  ProjectSandbox box;
  testing::RecordingBuildServices services;
  std::string folder;
  // Tests append whole lines to this, so its last line must end in CRLF.
  std::string webIni = "SITELANGUAGES=English|\r\nFOOTERS=22|\r\n";
};

TEST_F(BuildSiteTest, PlainBuildMarksListedAndSpecialPagesAndClearsTheRefreshRequests) {
  Open();
  // One page id per line. Page 12 gets marked, the blank line and "abc" are passed over, and 13,
  // which is not listed, stays unmarked.
  Write("changedsubs.txt", "12\r\n\r\nabc\r\n");
  // The flag is still off, so this build marks the special pages too; it then saves the flag as
  // TRUE, which is why the second build leaves page 14 alone.
  ASSERT_FALSE(Settings().CORE10_FULL_BUILD);
  Module().viewMode = TWeb_Module::kServerView;
  ASSERT_TRUE(Module().BuildSite({}));
  // A build started from the server view ends in the edit view, with one reload of the browser.
  EXPECT_EQ(Module().viewMode, TWeb_Module::kEditView);
  EXPECT_EQ(services.browseReloads, 1);

  EXPECT_TRUE(Changed(12));
  // Marking must leave no row in edit state, or the next move of the cursor would meet an
  // unfinished edit.
  EXPECT_EQ(box.data.tabWeb.State(), DatasetState::Browse);
  EXPECT_FALSE(Changed(13));
  EXPECT_TRUE(Changed(14));  // blog: special type, marked once
  EXPECT_TRUE(Changed(15));  // login
  EXPECT_TRUE(box.data.tabWeb.Locate("W_ID", Value(30)));
  EXPECT_EQ(box.data.tabWeb.FieldByName("W_LANGUAGE").AsString(), "");  // intro loses "english"
  // The list of changed pages is used up by the build; left in place, it would mark page 12 again
  // next time.
  EXPECT_FALSE(PathExists(folder + "changedsubs.txt"));
  EXPECT_FALSE(PathExists(folder + "temp_web.xml"));
  EXPECT_EQ(services.stageOne, 1);
  EXPECT_EQ(services.snapshotRows, 6);
  EXPECT_EQ(services.panelsAttached, 1);
  EXPECT_EQ(services.panelsDetached, 1);
  // The progress object exists only while a build runs, so code outside a stage must expect null.
  EXPECT_EQ(buildProgress(), nullptr);
  EXPECT_TRUE(services.uploads.empty());

  // The second build marks no special page again. (Through the look-up
  // cursor: a post of the page table itself marks the page changed.)
  Dataset& lookup = box.data.tabWeb_clone;
  ASSERT_TRUE(lookup.Locate("W_ID", Value(14)));
  lookup.Edit();
  lookup.FieldByName("W_CHANGED").SetBoolean(false);
  lookup.Post();
  ASSERT_TRUE(Module().BuildSite({}));
  EXPECT_FALSE(Changed(14));

  // Closing comes first, so that the file read next holds the settings as the build left them.
  CloseProject();
  const std::string ini = LoadTextFile(folder + "web.ini");
  for (const char* line : {"REFRESHALL=FALSE", "REFRESHMENUS=FALSE", "CORE10_FULL_BUILD=TRUE"})
    EXPECT_NE(ini.find(line), std::string::npos) << line;
}

TEST_F(BuildSiteTest, TheCurrentPageIsSelectedAgainAfterTheBuild) {
  Open();
  PageTree view;
  TWeb_Tree tree(view, false);
  TWeb_Tree* previous = SetMainWebTree(&tree);
  tree.AddPageNode(nullptr, "Home", {.pageId = 12});
  tree.AddPageNode(nullptr, "About", {.pageId = 13});
  ASSERT_TRUE(box.data.tabWeb.Locate("W_ID", Value(13)));
  // The callback leaves the cursor on the first record, so the build has to remember id 13
  // beforehand and find both the record and its tree node again.
  services.onStageTwo = [&](Dataset&) { box.data.tabWeb.First(); };  // stages move the cursor
  ASSERT_TRUE(Module().BuildSite({}));
  SetMainWebTree(previous);
  EXPECT_EQ(box.data.tabWeb.FieldByName("W_ID").AsInteger(), 13);
  ASSERT_NE(view.Selected(), nullptr);
  // The tag of a tree node holds its page id, which ties the selection to the table's record.
  EXPECT_EQ(view.Selected()->tag, 13);
}

TEST_F(BuildSiteTest, CancelDuringStageTwoKeepsTheRequestsAndUploadsNothing) {
  Open();
  // Cancelling from inside a stage works because the progress object is set by then.
  services.onStageTwo = [](Dataset&) { buildProgress()->Cancel(); };
  EXPECT_FALSE(Module().BuildSite({.upload = true, .optimize = true}));
  // Both requests stay on, so the next build does the work that this one broke off.
  EXPECT_TRUE(Settings().REFRESHALL);
  EXPECT_TRUE(Settings().REFRESHMENUS);
  EXPECT_TRUE(services.uploads.empty());
  // The panel, the busy state and the guard are released on the cancelled path just as after a
  // full build.
  EXPECT_EQ(services.panelsDetached, 1);
  EXPECT_EQ(Module().busyState, TModule::kIdle);
  EXPECT_FALSE(Module().buildGuard);
}

TEST_F(BuildSiteTest, ABuildDuringABuildIsRefusedAndAThrowingStageFreesTheGuard) {
  Open();
  // Starts as true, so that only a refusal by the inner call can turn it to false.
  bool nested = true;
  int resetsBefore = 0, resetsAfter = 0;
  // Stage one runs inside the outer build, so the call in here meets the guard already set. The
  // resets are counted directly before and after it, which leaves out those of the outer build.
  services.onStageOne = [&] {
    resetsBefore = services.progressResets;
    nested = Module().BuildSite({});
    resetsAfter = services.progressResets;
  };
  EXPECT_TRUE(Module().BuildSite({}));
  EXPECT_FALSE(nested);
  EXPECT_EQ(resetsAfter, resetsBefore);  // refused without touching the progress bar
  EXPECT_EQ(services.stageOne, 1);

  testing::RecordingSink messages;
  // The exception must not leave BuildSite: it is turned into a message and a false result.
  services.onStageOne = [] { throw std::runtime_error("stage one broke"); };
  EXPECT_FALSE(Module().BuildSite({}));
  EXPECT_TRUE(messages.Contains("The site could not be built: stage one broke"));
  EXPECT_FALSE(Module().buildGuard);
  EXPECT_EQ(Module().busyState, TModule::kIdle);
  EXPECT_EQ(buildProgress(), nullptr);
  // Equal counts show that the panel was also taken down after the throw.
  EXPECT_EQ(services.panelsAttached, services.panelsDetached);

  services.onStageOne = nullptr;
  EXPECT_TRUE(Module().BuildSite({}));
  // The first build, the throwing one and this one; the refused inner call never reached the
  // stage.
  EXPECT_EQ(services.stageOne, 3);
}

TEST_F(BuildSiteTest, PublishRunsTheTailAndOfflinePreviewOpensOnlyAnHtmlIndex) {
  webIni += "OPTIMIZATION_ON=FALSE\r\n";
  // Writes web.ini again with the added line; the run before the test body had only the default
  // text.
  SetUp();
  Open();
  ASSERT_TRUE(Module().BuildSite({.upload = true, .optimize = true, .autoStart = true}));
  // A single entry, so the site was uploaded once.
  EXPECT_EQ(services.uploads, std::vector<bool>{true});
  EXPECT_EQ(services.sitemaps, 1);
  ASSERT_EQ(services.mobileIndexColours.size(), 1u);
  EXPECT_EQ(services.panelsDetached, 1);

  testing::RecordingUrlOpener opener;
  testing::RecordingSink messages;
  // With only a PHP index there is no page a browser could show from disk, so a message appears
  // and nothing is opened.
  Write("web/index.php", "<?php ?>");
  ASSERT_TRUE(Module().BuildSite({.preview = true}));
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_TRUE(messages.Contains("Offline preview is not possible if index page is PHP page!"));

  // The PHP index is still there; the HTML one is enough for the preview to open.
  Write("web/index.html", "<html></html>");
  ASSERT_TRUE(Module().BuildSite({.preview = true}));
  EXPECT_EQ(opener.opened, std::vector<std::string>{LocalFileUrl(folder + "web/index.html")});
}

TEST_F(BuildSiteTest, MobileRequestForcesTheMobileStageOnce) {
  webIni += "MOBILENEEDFB=TRUE\r\n";
  SetUp();
  Open();
  services.showsPanel = true;
  // The options do not ask for mobile pages; the stored request alone runs the stage and is then
  // cleared, so the next build skips it and the count stays at 1.
  ASSERT_TRUE(Module().BuildSite({}));
  EXPECT_EQ(services.mobilePages, 1);
  EXPECT_FALSE(Settings().MOBILENEEDFB);
  // The sandbox clock notes the pauses, so the list shows both their length and their number.
  EXPECT_EQ(box.clock.sleeps, std::vector<int>{300});  // "Mobile Pages Rendering Finished!" stays up to be read
  ASSERT_TRUE(Module().BuildSite({}));
  EXPECT_EQ(services.mobilePages, 1);

  // Without a panel to read it on, the build does not wait.
  services.showsPanel = false;
  ASSERT_TRUE(Module().BuildSite({.mobile = true}));
  EXPECT_EQ(services.mobilePages, 2);
  // Still the one pause of the first build, although the mobile stage has run again.
  EXPECT_EQ(box.clock.sleeps, std::vector<int>{300});
}

// The template's title picture measures 300 x 60.
class TitlePicture final : public ImageFactoryServices {
 public:
  bool PictureSize(const std::string&, int& width, int& height) override {
    width = 300;
    height = 60;
    return true;
  }
};

TEST_F(BuildSiteTest, FullBuildClearsOldStateOnceAndPrunesTheNewsletterMacros) {
  // Only NEWS1 occurs in a project file, in randomizer/r.html below, so NEWS2, NEWS1X and R1 are
  // dropped. The expected lines end in CRLF to show that nothing follows the kept entry.
  webIni += "NEWSLETTER_MACROS=NEWS1@0|NEWS2@0|NEWS1X@1|\r\nREQUEST_MACROS=R1|\r\n";
  SetUp();
  Write("Adressen.dat", "x");
  Write("ppages/p1.html", "x");
  Write("pages.db", "x");
  Write("keep.txt", "x");
  Write("randomizer/r.html", "<p>NEWS1</p>");
  Write("tempdoc/old.html", "x");
  Write("optimization.txt", "x");
  Write("x_sitemap.txt", "x");
  Write("template/images/title.png", "x");
  // 20 x 10 differs from the 300 x 60 that the picture service reports, so the checks below can
  // tell a measured size from one merely copied.
  services.titleSection = "BACKIMAGEPATH=Title.PNG\r\nIMAGEHEIGHT=10\r\nIMAGEWIDTH=20\r\n";
  TitlePicture picture;
  ScopedPort<ImageFactoryServices> pictures(setImageFactoryServices, picture);
  Open();
  Module().PrepareProject({.rebuildGraphics = true});
  EXPECT_FALSE(PathExists(folder + "Adressen.dat"));
  // This folder goes altogether, whereas tempdoc is emptied but stays as a folder.
  EXPECT_FALSE(PathExists(folder + "ppages"));
  EXPECT_FALSE(PathExists(folder + "pages.db"));
  EXPECT_TRUE(PathExists(folder + "keep.txt"));
  EXPECT_FALSE(PathExists(folder + "tempdoc/old.html"));
  EXPECT_TRUE(IsFolder(folder + "tempdoc/"));
  EXPECT_FALSE(PathExists(folder + "optimization.txt"));
  EXPECT_FALSE(PathExists(folder + "x_sitemap.txt"));
  EXPECT_EQ(services.templatesApplied, std::vector<bool>{true});
  EXPECT_EQ(services.mobilePages, 1);  // built with mobile on
  EXPECT_EQ(Module().busyState, TModule::kIdle);
  // The measured size lands in the project's own user.ini under template_user.
  const std::string title = ReadFileSection(folder + "template_user/user.ini", "COMPANYTITLEIMAGE", true);
  EXPECT_NE(title.find("IMAGEHEIGHT=60"), std::string::npos) << title;
  EXPECT_NE(title.find("IMAGEWIDTH=300"), std::string::npos) << title;
  CloseProject();
  const std::string ini = LoadTextFile(folder + "web.ini");
  for (const char* line :
       {"V4CLEANUP=TRUE", "NEWSLETTER_MACROS=NEWS1@0\r\n", "REQUEST_MACROS=\r\n", "JQUERY_CHECK=TRUE"})
    EXPECT_NE(ini.find(line), std::string::npos) << line;
}

// A project saved before the companions of a page and the entries of a blog
// followed its protection: the shop, the request form and a blog are
// protected, their companions and entries are not. The build gives each its
// page's protection and login page, so its file is a guarded script, removes
// its old public file and builds it and its page again; a page protected on
// its own under a public page keeps that.
TEST_F(BuildSiteTest, PagesThatBelongToAProtectedPageAreBuiltProtectedByItsLogin) {
  // With this flag on, a build does not mark special pages by itself, so a changed flag below
  // comes from the protection passed on.
  webIni += "CORE10_FULL_BUILD=TRUE\r\n";
  SetUp();
  struct Row {
    int id, type;
    std::string extra = "";
    int menuLevel = 0;
    int index = 0;  // W_INDEX; the id when 0
  };
  const auto row = [](const Row& r) {
    return "<ROW W_ID=\"" + std::to_string(r.id) + "\" W_INDEX=\"" + std::to_string(r.index ? r.index : r.id) +
           "\" W_PAGETYPE=\"" + std::to_string(r.type) + "\" W_LANGUAGE=\"English\" W_CATEGORY=\"Main\" " +
           "W_MENULEVEL=\"" + std::to_string(r.menuLevel) + "\" W_MENUNAME=\"p" + std::to_string(r.id) +
           "\" W_MENUIMAGE=\"documents\" W_CHANGED=\"FALSE\" " + r.extra + "/>\n";
  };
  // ICON holds the id of the login page, 15 here and 16 for pages protected separately.
  const std::string byLogin = "W_PROTECT=\"TRUE\" ICON=\"15\"";
  const std::string byHand = "W_PROTECT=\"TRUE\" ICON=\"16\"";
  std::string rows;
  // Entries belong to the nearest blog before them in W_INDEX order. Page 79 has index 73 and so
  // falls to blog 70, while the plain page 74 ends that run and leaves 75 without a blog.
  for (const Row& r : std::initializer_list<Row>{{40, 181, byLogin},
                                                 {50, 18, byLogin},
                                                 {51, 117},
                                                 {60, 190},
                                                 {61, 192},
                                                 {62, 191, byLogin},
                                                 // A blog's entries follow it in W_INDEX order; 79 was added last.
                                                 {70, 137, byLogin},
                                                 {71, 148, "", 2},
                                                 {72, 148, byHand, 2},
                                                 {79, 148, "", 2, 73},
                                                 {74, 0},
                                                 {75, 148, "", 2},  // an entry of no blog
                                                 {80, 138, byLogin},
                                                 {81, 139, "", 2},
                                                 {82, 150, "", 2},
                                                 {85, 143},
                                                 {86, 148, byHand, 2},
                                                 {87, 148, "", 2}})
    rows += row(r);
  // Types run downwards as ids go up: 41 gets 187, 43 gets 185 and 46 gets 182, all companions of
  // shop 40.
  for (int id = 41; id <= 46; ++id) rows += row({id, 187 - (id - 41), "W_PROTECT=\"FALSE\""});
  std::string table = testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "build/Web.xml"));
  // Put in before the closing tag, so the fixture's own pages stay in the table beside the new
  // ones.
  table.insert(table.find("</ROWDATA>"), rows);
  Write("Web.xml", table);
  for (const char* file :
       {"web/documents/41.html", "web/documents/46.html", "web/documents/51.html", "web/documents/61.html",
        "web/documents/71.html", "web/documents/82.html", "web/documents/87.html"})
    Write(file, "public");
  Open();
  ASSERT_TRUE(Module().BuildSite({}));

  // oldFileGone is true only where an old public file was written above; 43 and 79, for example,
  // change as well but had none to remove.
  const struct {
    int id;
    bool isProtected;
    bool changed;
    const char* fileName;
    bool oldFileGone;
    int loginPage = 15;
  } cases[] = {
      {40, true, true, "40.php", false},  // its script names the companions' files
      {41, true, true, "41.php", true},   // error
      {43, true, true, "43.php", false},  // checkout
      {46, true, true, "46.php", true},   // categories
      {50, true, true, "50.php", false},  // the request form
      {51, true, true, "51.php", true},   // its submit page
      {60, false, false, "60.html", false},
      {61, false, false, "61.html", false},
      {62, true, false, "62.php", false},  // protected on its own
      {70, true, true, "70.php", false},   // the blog's script lists its entries
      {71, true, true, "71.php", true},
      {72, true, true, "72.php", false, 15},  // its own login gives way to the blog's
      {79, true, true, "79.php", false},
      {74, false, false, "74.html", false},
      {75, false, false, "75.html", false},
      {80, true, true, "80.php", false},  // the photoblog
      {81, true, true, "81.php", false},  // its gallery
      {82, true, true, "82.php", true},
      {86, true, false, "86.php", false, 16},  // protected on its own under a public podcast
      {87, false, false, "87.html", false},
  };
  Dataset& pages = box.data.tabWeb;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Has to come first: it moves the table to the page whose fields the next checks read.
    EXPECT_EQ(Changed(c.id), c.changed);
    EXPECT_EQ(pages.FieldByName("W_PROTECT").AsBoolean(), c.isProtected);
    if (c.isProtected) {
      EXPECT_EQ(pages.FieldByName("ICON").AsInteger(), c.loginPage);
    }
    // The extension follows the protection: .php for a protected page, .html for a public one.
    EXPECT_EQ(GetPageFileName(pages, &pages, false), c.fileName);
    if (c.oldFileGone) {
      EXPECT_FALSE(PathExists(folder + "web/documents/" + std::to_string(c.id) + ".html"));
    }
  }
  for (const char* file : {"61.html", "87.html"})
    EXPECT_TRUE(PathExists(folder + "web/documents/" + file)) << "the file of a public page stays";
}

TEST_F(BuildSiteTest, AnErrorWhileTheTemplateIsAppliedLeavesTheModuleFree) {
  Open();
  testing::RecordingSink messages;
  services.onApplyTemplate = [] { throw std::runtime_error("template missing"); };
  EXPECT_FALSE(Module().PrepareProject({}));
  EXPECT_TRUE(messages.Contains("template missing"));
  // Taken out again, so the build below can show that the failed attempt left nothing locked.
  services.onApplyTemplate = nullptr;
  EXPECT_EQ(Module().busyState, TModule::kIdle);
  EXPECT_TRUE(Module().BuildSite({}));
}

}  // namespace
}  // namespace vlm
