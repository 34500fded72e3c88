// Removing and cleaning folder trees: links are never followed, kept names
// and settings files stay.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// EnsureFolder creates a whole chain of folders, while MakeFolder adds a single level below an
// existing parent. Both accept a trailing slash.
TEST(Folders, EnsureAndMakeFolderRaiseOnBadPaths) {
  testing::TempFolder tmp;
  EnsureFolder(tmp / "a/b/c/");
  EXPECT_TRUE(fs::is_directory(tmp / "a/b/c"));
  tmp.Write("file", "x");
  EXPECT_THROW(EnsureFolder(""), std::runtime_error);
  // A plain file in the middle of the path cannot become a folder, so this must raise just as the
  // empty path does.
  EXPECT_THROW(EnsureFolder(tmp / "file/sub"), std::runtime_error);
  // The parent x does not exist yet, so the call fails; the next one creates x itself.
  EXPECT_THROW(MakeFolder(tmp / "x/y"), std::runtime_error);
  MakeFolder(tmp / "x/");
  EXPECT_TRUE(fs::is_directory(tmp / "x"));
}

TEST(Folders, DeleteFolderRemovesLinksButNotTheirTargets) {
  testing::TempFolder tmp;
  tmp.Write("outside/keep.txt", "x");
  tmp.Write("tree/a.txt", "x");
  tmp.Write("tree/sub/deep/b.txt", "x");
  fs::create_directory_symlink(tmp / "outside", tmp / "tree/sub/link");
  fs::create_symlink(tmp / "outside/keep.txt", tmp / "tree/filelink");

  // An empty path must return without an exception, even with both flags set.
  DeleteFolder("", true, true);
  // With the last flag false the tree is emptied but its top folder stays; the later call with
  // true removes that folder as well.
  DeleteFolder(tmp / "tree/", true, false);
  EXPECT_TRUE(fs::is_directory(tmp / "tree"));
  EXPECT_TRUE(fs::is_empty(tmp / "tree"));
  DeleteFolder(tmp / "tree/", true, true);
  EXPECT_FALSE(tmp.Exists("tree"));
  EXPECT_EQ(tmp.Read("outside/keep.txt"), "x");

  // A folder argument that is itself a link is only unlinked.
  fs::create_directory_symlink(tmp / "outside", tmp / "alias");
  // With the trailing slash the system would resolve the link to its target, so the slash must not
  // lead the deletion into outside.
  DeleteFolder(tmp / "alias/", true, true);
  // symlink_status looks at the link itself, whereas a plain exists would follow it.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tmp / "alias")));
  EXPECT_TRUE(tmp.Exists("outside/keep.txt"));
}

TEST(Folders, CleanFolderKeepsNewerFilesAndKeptNames) {
  testing::TempFolder tmp;
  for (const char* name : {"today.bup", "old.bup", "keep.bup", "other.txt"}) tmp.Write(std::string("p/") + name, "x");
  // Going back 25 hours lands before the start of today at whatever hour the test runs, even on a
  // day lengthened by a clock change.
  const auto yesterday = fs::file_time_type::clock::now() - std::chrono::hours(25);
  fs::last_write_time(tmp / "p/old.bup", yesterday);
  fs::last_write_time(tmp / "p/keep.bup", yesterday);
  // old.bup and keep.bup are equally old, so the kept list alone makes the difference. Its entry
  // matches despite the leading space and the other case.
  CleanFolder(tmp / "p/", "*.bup", false, Today(), " KEEP.bup|");
  EXPECT_TRUE(tmp.Exists("p/today.bup"));
  EXPECT_FALSE(tmp.Exists("p/old.bup"));
  EXPECT_TRUE(tmp.Exists("p/keep.bup"));
  EXPECT_TRUE(tmp.Exists("p/other.txt"));
  // Without a date and a kept list the mask decides alone, so today.bup and keep.bup go too.
  CleanFolder(tmp / "p/", "*.*");
  EXPECT_TRUE(fs::is_empty(tmp / "p"));
  CleanFolder("  ", "*.*");  // nothing happens
}

TEST(Folders, CleanFolderImagesOnlyInDocuments) {
  testing::TempFolder tmp;
  for (const char* name : {"photo.jpg", "btn_home.png", "readme.pdf"}) {
    tmp.Write(std::string("web/documents/") + name, "x");
    tmp.Write(std::string("web/images/") + name, "x");
  }
  // Both calls pass the same flag over the same three names, so the folder decides: photo.jpg
  // survives under documents, but nothing does under images. btn_home.png goes in both places
  // although it is a picture.
  CleanFolder(tmp / "web/documents/", "*.*", true);
  CleanFolder(tmp / "web/images/", "*.*", true);
  EXPECT_TRUE(tmp.Exists("web/documents/photo.jpg"));
  EXPECT_FALSE(tmp.Exists("web/documents/btn_home.png"));
  EXPECT_FALSE(tmp.Exists("web/documents/readme.pdf"));
  EXPECT_TRUE(fs::is_empty(tmp / "web/images"));
}

TEST(Folders, CleanFolderTreeKeepsSettingsAndKeptFolders) {
  testing::TempFolder tmp;
  // The tree repeats page.html and the slideshow folder at several depths, to show that the rules
  // hold below the top folder too.
  for (const char* name : {"page.html", "site.ini", "a/page.html", "a/settings.ini", "a/b/page.html", "a/b/x.INI",
                           "slideshow/page.html", "a/slideshow/s.jpg", "i_page.html", "keep.txt"})
    tmp.Write(std::string("t/") + name, "x");
  // The link is not named slideshow, so it has to go, while the page in the folder it points to
  // must stay.
  fs::create_directory_symlink(tmp / "t/slideshow", tmp / "t/a/link");

  // The kept name protects t/slideshow and t/a/slideshow alike. a/b loses its files, yet the
  // folder remains.
  CleanFolderTree(tmp / "t/", "slideshow|");
  for (const char* kept : {"site.ini", "a/settings.ini", "slideshow/page.html", "a/slideshow/s.jpg", "a/b"})
    EXPECT_TRUE(tmp.Exists(std::string("t/") + kept)) << kept;
  // i_page.html and keep.txt go here because this call passes neither a list of kept files nor the
  // last flag; the call on u/ below passes both.
  for (const char* gone :
       {"page.html", "a/page.html", "a/b/page.html", "a/b/x.INI", "i_page.html", "keep.txt", "a/link"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp / ("t/" + std::string(gone))))) << gone;

  tmp.Write("u/i_page.html", "x");
  tmp.Write("u/Keep.txt", "x");
  tmp.Write("u/page.html", "x");
  // keep.TXT matches Keep.txt whatever the case, and the final true spares i_page.html.
  CleanFolderTree(tmp / "u/", "", "keep.TXT|other|", true);
  EXPECT_TRUE(tmp.Exists("u/i_page.html"));
  EXPECT_TRUE(tmp.Exists("u/Keep.txt"));
  EXPECT_FALSE(tmp.Exists("u/page.html"));
}

}  // namespace
}  // namespace vlm
