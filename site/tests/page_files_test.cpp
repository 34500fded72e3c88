// A page's file name and folder: the safe name, renaming the generated file,
// and moving a page with its files to another folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/testing/fakes.h"
#include "site/core/optimizer/optimizer_ports.h"
#include "site/core/operations/page_file_rename.h"
#include "site/core/operations/page_folder_move.h"
#include "site/core/project/program_state.h"
#include "site/tests/shop_site.h"

namespace vlm {
namespace {

// The tests work on real files below the sandbox's web folder and on the page records of a
// ShopSite. The application state is set through a free function and outlives the fixture, so
// TearDown() must unbind the project again or the next test would start with it bound.
class PageFiles : public ::testing::Test {
 protected:
  void SetUp() override { SetAppState(kProjectBound); }
  void TearDown() override { SetAppState(kNoProjectBound); }
  std::string Web(const std::string& relative) { return "app/data/Site/web/" + relative; }
  void WriteWeb(const std::string& relative, const std::string& text = "x") {
    site.sandbox.root.Write(Web(relative), text);
  }
  bool InWeb(const std::string& relative) { return site.sandbox.root.Exists(Web(relative)); }

  testing::ShopSite site{"", "pages"};
  // This object is never handed to the calls under test. Its existence is enough for their
  // questions to land in asked and to be answered from answers.
  testing::ScriptedPrompter prompter;
};

TEST_F(PageFiles, SafeNames) {
  const struct {
    const char* wanted;
    const char* extension;
    const char* name;
  } cases[] = {
      {"My Page", ".php", "my_page.php"},        // no own extension: the default
      {"Old.htm", ".html", "old.htm"},           // its own extension stays
      {"  ", ".html", "24.html"},                // blank: the page's id
      {"../../etc/passwd", ".html", "24.html"},  // no name before the extension
      {"a.b/../../x", ".html", "24.html"},
  };
  Dataset& page = site.Page(24);
  for (const auto& c : cases) EXPECT_EQ(BuildSafePageFileName(page, c.wanted, c.extension), c.name) << c.wanted;
}

TEST_F(PageFiles, AnIndexNameInTheRootReplacesTheOtherIndexFilesWithoutAsking) {
  // Page 24 is stored as "about", so about.html is its generated file. The text "about" lets the
  // test follow that file to its new name, while the two other index files hold only "x".
  WriteWeb("about.html", "about");
  WriteWeb("index.php");
  WriteWeb("index.htm");
  Dataset& page = site.Page(24);

  // The return value is the name really used, with its extension. An empty string means that the
  // rename was refused.
  EXPECT_EQ(ApplyPageFileName(page, &site.module.tabWeb_clone, false, 0, "index.html"), "index.html");

  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_EQ(site.sandbox.root.Read(Web("index.html")), "about");
  EXPECT_FALSE(InWeb("about.html"));
  EXPECT_FALSE(InWeb("index.php"));
  EXPECT_FALSE(InWeb("index.htm"));
  EXPECT_EQ(page.FieldByName("W_SPECIALPAGEID").AsString(), "index.html");
  EXPECT_TRUE(site.settings->REFRESHMENUS);
}

TEST_F(PageFiles, ATakenNameIsUsedOnlyWhenTheUserAgrees) {
  WriteWeb("about.html", "about");
  WriteWeb("home.html", "home");
  Dataset& page = site.Page(24);
  // Each call below uses up one answer: the first is refused, the second goes ahead.
  prompter.answers = {mrNo, mrYes};

  // The typed "home" becomes home.html before the check, so it collides with the file on disk.
  // After the no, the record and about.html must both be as before.
  EXPECT_EQ(ApplyPageFileName(page, &site.module.tabWeb_clone, false, 0, "home"), "");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text,
            "File name \"home.html\" already exists in directory \"\" ! Use this filename anyway?");
  EXPECT_EQ(page.FieldByName("W_SPECIALPAGEID").AsString(), "about");
  EXPECT_TRUE(InWeb("about.html"));

  EXPECT_EQ(ApplyPageFileName(page, &site.module.tabWeb_clone, false, 0, "home"), "home.html");
  // After the yes, the page's own text replaces what home.html held.
  EXPECT_EQ(site.sandbox.root.Read(Web("home.html")), "about");
}

// The name checked is the one the file will have: ".php" for protected or
// editable pages, the typed name with strict extensions, any case on disk,
// and another page's file even before it was generated.
TEST_F(PageFiles, ARenameNeverOverwritesAnotherPagesFileWithoutAYes) {
  const struct {
    const char* name;
    bool isProtected, editable, strict, generated;
    const char* wanted;
    const char *homeFile, *aboutFile;
  } cases[] = {
      {"protected pages", true, false, false, true, "home", "home.php", "about.php"},
      {"editable pages", false, true, false, true, "home", "home.php", "about.php"},
      {"strict extensions", false, false, true, true, "HOME.html", "home.html", "about.html"},
      {"a page not generated yet", true, false, false, false, "home", "home.php", "about.php"},
  };
  // Every case builds its own site and prompter, because it changes records and settings that
  // would otherwise carry over into the next case.
  for (const auto& c : cases) {
    testing::ShopSite shop{"", "pages"};
    testing::ScriptedPrompter asked;
    shop.settings->STRICT_EXTENSIONS = c.strict;
    shop.settings->EDITABLEPAGES = c.editable ? "23|24|" : "";
    // Page 23 owns the home file and page 24 asks for its name. Both get the same protection, so
    // both resolve to the same extension and can collide.
    for (int id : {23, 24}) {
      shop.Page(id);
      shop.module.tabWeb.Edit();
      shop.module.tabWeb.FieldByName("W_PROTECT").SetBoolean(c.isProtected);
      // With strict extensions the stored name is used as it stands, so it has to include ".html"
      // here.
      if (c.strict) shop.module.tabWeb.FieldByName("W_SPECIALPAGEID").SetString(id == 23 ? "home.html" : "about.html");
      shop.module.tabWeb.Post();
    }
    const std::string web = "app/data/Site/web/";
    // In the last case home.php is not on disk, so the question can only come from the record of
    // page 23.
    if (c.generated) shop.sandbox.root.Write(web + c.homeFile, "home");
    shop.sandbox.root.Write(web + c.aboutFile, "about");
    asked.answers = {mrNo};

    EXPECT_EQ(ApplyPageFileName(shop.Page(24), &shop.module.tabWeb_clone, false, 0, c.wanted), "") << c.name;

    EXPECT_EQ(asked.asked.size(), 1u) << c.name;
    if (c.generated) {
      EXPECT_EQ(shop.sandbox.root.Read(web + c.homeFile), "home") << c.name;
    }
    EXPECT_EQ(shop.sandbox.root.Read(web + c.aboutFile), "about") << c.name;
    // Looking through the other pages must not leave the page table on another record, since the
    // caller goes on working with page 24.
    EXPECT_EQ(shop.CurrentId(), 24) << c.name;
  }
}

TEST_F(PageFiles, KeepingTheSameNameKeepsTheFile) {
  WriteWeb("about.html", "about");
  // Here the old and the new name are both about.html. Code that cleared the target before
  // renaming would destroy the page's only file.
  EXPECT_EQ(ApplyPageFileName(site.Page(24), &site.module.tabWeb_clone, true, 0, "about"), "about.html");
  EXPECT_EQ(site.sandbox.root.Read(Web("about.html")), "about");
}

TEST_F(PageFiles, RenamedSubmitPagesAndShopsUpdateTheSettingsThatNameThem) {
  // Page 41 is the submit page of form 40, so its new name has to show up in the form's
  // REDIRECTURL, complete with the folder.
  ApplyPageFileName(site.Page(41), &site.module.tabWeb_clone, true, 117, "thanks");
  EXPECT_EQ(site.store.ReadPageSetting(40, "REDIRECTURL", ""), "../docs/thanks.html");

  // A shop's typed name gets ".php", and two settings of the shop follow it. In ACTION only the
  // file part is the new name; the query "?action=pay" stands behind it.
  ApplyPageFileName(site.Page(103), &site.module.tabWeb_clone, true, 181, "market");
  EXPECT_EQ(site.store.ReadPageSetting(103, "SHOP_PAGE_NAME", ""), "market.php");
  EXPECT_EQ(site.store.ReadPageSetting(103, "ACTION", ""), "market.php?action=pay");
}

// Returns a "|"-ended list with one file that lies in the web folder and one that climbs out of
// it, so a single move shows both outcomes.
class FakePlaylist final : public PlaylistReader {
 public:
  std::string CollectPlaylistFiles(const std::string&) override { return "song.mp3|../../outside.mp3|"; }
};

TEST_F(PageFiles, AMovedPageTakesItsFilesAlongAndItsDatabasePathsFollow) {
  FakePlaylist playlist;
  // Only the address of a local object is registered, so it must be taken back before the test
  // ends, as is done right after the move.
  setPlaylistReader(&playlist);
  // The page's HTML names its companions: a database, a skin file with an "&amp;x" tail that is
  // not part of the file name, and a Flash folder.
  WriteWeb("about.html",
           "<param value=\"database=imdb24.xml\">"
           "<param value=\"skin=apdb24.xml&amp;x\">"
           "<embed src=\"subdir=flash7/\">");
  // The first path is relative to the web root and needs "../" once the file lies one folder
  // deeper. The second is a full URL and must stay untouched.
  WriteWeb("imdb24.xml", "<img path=\"images/a.jpg\"/><img path=\"http://x/images/b.jpg\"/>");
  WriteWeb("apdb24.xml");
  WriteWeb("song.mp3");
  WriteWeb("player.swf");
  WriteWeb("flash7/movie.swf");
  // Three ways in which a file name carries the page id: in front of "_", in front of "-", and at
  // the end after "_". 240.html merely begins with the same digits and must stay behind.
  WriteWeb("24_poll.dat");
  WriteWeb("24-1.jpg");
  WriteWeb("H_3_24.txt");
  WriteWeb("240.html");
  site.sandbox.root.Write("app/data/Site/tempdoc/about.html", "temp");
  testing::RecordingSink messages;

  EXPECT_TRUE(MovePageToFolder(site.Page(24), &site.module.tabWeb_clone, "docs", {}));
  setPlaylistReader(nullptr);

  EXPECT_EQ(site.Page(24).FieldByName("W_MENUIMAGE").AsString(), "docs");
  for (const char* moved :
       {"about.html", "imdb24.xml", "apdb24.xml", "song.mp3", "24_poll.dat", "24-1.jpg", "H_3_24.txt"}) {
    EXPECT_TRUE(InWeb(std::string("docs/") + moved)) << moved;
    EXPECT_FALSE(InWeb(moved)) << moved;
  }
  // The player is copied, not moved: it must be in docs and still in the web root, where other
  // pages may need it.
  EXPECT_TRUE(InWeb("docs/player.swf"));
  EXPECT_TRUE(InWeb("player.swf"));
  EXPECT_TRUE(InWeb("docs/flash7/movie.swf"));
  EXPECT_TRUE(InWeb("240.html"));
  EXPECT_EQ(site.sandbox.root.Read(Web("docs/imdb24.xml")),
            "<img path=\"../images/a.jpg\"/><img path=\"http://x/images/b.jpg\"/>");
  EXPECT_EQ(site.sandbox.root.Read("app/data/Site/tempdoc/docs/about.html"), "temp");
  // The playlist entry that leads out of the web folder is reported by name instead of being
  // followed.
  EXPECT_TRUE(messages.Contains("../../outside.mp3"));
}

TEST_F(PageFiles, NamesFromThePageNeverReachOutsideTheWebFolder) {
  // Both names climb out with "..". Seen from web/, the database resolves to app/data/secret.xml,
  // the file written below.
  WriteWeb("about.html", "<embed src=\"subdir=flash/../../../x/\"><param value=\"database=imdb/../../../secret.xml\">");
  // The content is just what the path correction would change to "../images/", so an unchanged
  // text shows that the file was not rewritten.
  site.sandbox.root.Write("app/data/secret.xml", "path=\"images/");
  site.sandbox.root.Write("app/x/keep.txt", "keep");
  testing::RecordingSink messages;

  EXPECT_TRUE(MovePageToFolder(site.Page(24), &site.module.tabWeb_clone, "docs", {}));

  EXPECT_EQ(site.sandbox.root.Read("app/data/secret.xml"), "path=\"images/");
  EXPECT_TRUE(site.sandbox.root.Exists("app/x/keep.txt"));
  // Seen from web/docs/, "flash/../../../x/" would end up here, so this checks the writing side of
  // the move.
  EXPECT_FALSE(site.sandbox.root.Exists("app/data/Site/x"));
  // The bad names do not stop the move: the page itself still reaches docs.
  EXPECT_TRUE(InWeb("docs/about.html"));
  EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(PageFiles, RefusedTargets) {
  testing::RecordingSink messages;
  std::filesystem::create_directories(site.sandbox.root.path() + "outside");
  WriteWeb("about.html");
  // "linked" looks like an ordinary folder name but leads out of the web folder, so checking the
  // spelling of the target alone would let it through.
  std::filesystem::create_directory_symlink(site.sandbox.root.path() + "outside",
                                            site.sandbox.root.path() + Web("linked"));
  // The first three targets are not a single folder name; the last is one, but it is a link. After
  // each refusal the record must still say "--root--".
  for (const char* target : {"../x", "a/b", "..", "linked"}) {
    EXPECT_FALSE(MovePageToFolder(site.Page(24), &site.module.tabWeb_clone, target, {})) << target;
    EXPECT_EQ(site.Page(24).FieldByName("W_MENUIMAGE").AsString(), "--root--");
  }
  EXPECT_TRUE(InWeb("about.html"));
  EXPECT_EQ(testing::EntryCount(site.sandbox.root.path() + "outside"), 0);
}

TEST_F(PageFiles, ANameTakenInTheTargetFolderStopsTheMove) {
  testing::RecordingSink messages;
  // Page 23 claims about.html in docs by its record alone. No file is written in this test, so the
  // refusal has to come from the page table.
  site.Page(23);
  site.module.tabWeb.Edit();
  site.module.tabWeb.FieldByName("W_SPECIALPAGEID").SetString("about.html");
  site.module.tabWeb.FieldByName("W_MENUIMAGE").SetString("docs");
  site.module.tabWeb.Post();

  EXPECT_FALSE(MovePageToFolder(site.Page(24), &site.module.tabWeb_clone, "docs", {}));
  EXPECT_TRUE(messages.Contains("File name \"about.html\" is already exists in directory \"docs\" !"));
  EXPECT_EQ(site.Page(24).FieldByName("W_MENUIMAGE").AsString(), "--root--");
}

// Before anything moves, every file that would move (the page's, its data
// files, its working copy, its children's) is checked against the target
// folder: a file there, in any case, or another page's name stops the move.
TEST_F(PageFiles, AMoveNeverOverwritesAFileInTheTargetFolder) {
  // Each case blocks the move at one place only. "Home.html" differs from the moving home.html in
  // case, which must count as taken as well.
  const struct {
    const char* name;
    const char* taken;  // below app/data/Site/
    bool otherPageNamedHome;
  } cases[] = {
      {"another page of the same name", "web/docs/home.html", true},
      {"a file of the same name", "web/docs/Home.html", false},
      {"a data file", "web/docs/24_poll.dat", false},
      {"the working copy", "tempdoc/docs/home.html", false},
      {"a child's file", "web/docs/25.html", false},
  };
  for (const auto& c : cases) {
    testing::ShopSite shop{"", "pages"};
    testing::RecordingSink messages;
    // Page 23 then lies in docs beside the file home.html, so the name is taken by a record and by
    // a file.
    if (c.otherPageNamedHome) {
      shop.Page(23);
      shop.module.tabWeb.Edit();
      shop.module.tabWeb.FieldByName("W_MENUIMAGE").SetString("docs");
      shop.module.tabWeb.Post();
    }
    // Page() moves the table to record 24 before the edit; without it the change would go to
    // whichever record was current.
    shop.Page(24);
    shop.module.tabWeb.Edit();
    shop.module.tabWeb.FieldByName("W_SPECIALPAGEID").SetString("home");
    shop.module.tabWeb.Post();
    auto write = [&](const std::string& relative, const std::string& text) {
      shop.sandbox.root.Write("app/data/Site/" + relative, text);
    };
    // One source file for each kind that moves. Sources hold "moving" and the blocker holds
    // "kept", so the texts show afterwards whether anything was moved or overwritten.
    write("web/home.html", "moving");
    write("web/24_poll.dat", "moving");
    write("web/25.html", "moving");
    write("tempdoc/home.html", "moving");
    write(c.taken, "kept");

    EXPECT_FALSE(MovePageToFolder(shop.Page(24), &shop.module.tabWeb_clone, "docs", {25})) << c.name;

    EXPECT_EQ(shop.sandbox.root.Read("app/data/Site/" + std::string(c.taken)), "kept") << c.name;
    // All or nothing: a conflict on one file must leave the other three in place too. A move that
    // checked file by file while moving would fail here.
    for (const char* left : {"web/home.html", "web/24_poll.dat", "web/25.html", "tempdoc/home.html"})
      EXPECT_EQ(shop.sandbox.root.Read("app/data/Site/" + std::string(left)), "moving") << c.name << ": " << left;
    EXPECT_EQ(shop.Page(24).FieldByName("W_MENUIMAGE").AsString(), "--root--") << c.name;
    // The child's record must not be moved either when its parent stays.
    EXPECT_EQ(shop.Page(25).FieldByName("W_MENUIMAGE").AsString(), "--root--") << c.name;
    EXPECT_TRUE(messages.Contains("is already exists in directory \"docs\" !")) << c.name;
  }
}

TEST_F(PageFiles, ChildPagesMoveWithTheirParent) {
  WriteWeb("about.html");
  WriteWeb("25.html");
  // The last argument lists the ids of the child pages to take along.
  EXPECT_TRUE(MovePageToFolder(site.Page(24), &site.module.tabWeb_clone, "docs", {25}));
  // Checked before Page(25) is called, because that call moves the table itself and would hide a
  // cursor left on the child.
  EXPECT_EQ(site.CurrentId(), 24);
  EXPECT_EQ(site.Page(25).FieldByName("W_MENUIMAGE").AsString(), "docs");
  EXPECT_TRUE(InWeb("docs/25.html"));
}

}  // namespace
}  // namespace vlm
