// The files a link brings into the web folder: each copied under its own
// name only, the address the link gets, and what is refused.
#include <gtest/gtest.h>

#include "foundation/testing/fakes.h"
#include "platform/testing/temp_folder.h"
#include "properties/core/links/link_files.h"

namespace vlm {
namespace {

TEST(LinkFiles, CopiesAndAddresses) {
  testing::TempFolder disk;
  const std::string project = disk / "project/";
  const std::string file = disk.Write("chosen/a b.pdf", "pdf");
  const std::string song = disk.Write("chosen/song.mp3", "mp3");
  const struct {
    const char* name;
    std::string file;
    const char* folder;
    int code;
    bool randomizer;
    const char* url;
    const char* copy;
  } cases[] = {
      {"external file", file, "en/", 4, false, "../en/a b.pdf", "web/en/a b.pdf"},
      {"download", file, "en/", 6, false, "../documents/utils.php?action=download&filename=a%20b.pdf&dir=en",
       "web/en/a b.pdf"},
      {"download from the root", file, "", 6, false, "documents/utils.php?action=download&filename=a%20b.pdf",
       "web/a b.pdf"},
      {"randomizer download", file, "en/", 6, true, "../documents/utils.php?action=download&filename=a%20b.pdf",
       "web/documents/a b.pdf"},
      {"randomizer mp3 download", song, "en/", 6, true,
       "../documents/utils.php?action=download&filename=song.mp3&dir=documents", "web/documents/song.mp3"},
      {"zipped mp3", song, "en/", 4, false, "../en/song.zip", "web/en/song.zip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one project, so the second runs with the first row's copy already in place.
    const LinkedFile linked = CopyLinkedFile(project, c.folder, c.file, c.code, c.randomizer, [] { return true; });
    EXPECT_EQ(linked.url, c.url);
    EXPECT_TRUE(disk.Exists(std::string("project/") + c.copy));
  }
  EXPECT_EQ(CopyLinkedPicture(project, disk.Write("chosen/p.png", "png")).url, "../extimages/p.png");
  EXPECT_TRUE(disk.Exists("project/web/extimages/p.png"));
}

TEST(LinkFiles, AnHtmlPageBringsOnlyWhatLiesInItsFolder) {
  testing::TempFolder disk;
  disk.Write("secret.png", "secret");
  disk.Write("chosen/pic.png", "png");
  const std::string page =
      disk.Write("chosen/my page.html", "<html><body><img src=\"pic.png\"><img src=\"../secret.png\"></body></html>");
  // The page goes to extdocs even though the link's page lies in "en", so the script's address
  // points there and no dir is given. Its blank becomes an underscore in the file name and in the
  // folder for its pictures.
  const LinkedFile linked = CopyLinkedFile(disk / "project/", "en/", page, 6, false, {});
  EXPECT_EQ(linked.url, "../documents/utils.php?action=download&filename=../extdocs/my_page.html");
  EXPECT_TRUE(disk.Exists("project/web/extdocs/my_page/pic.png"));
  // The second picture is named by a path that leaves the page's folder. It must not be collected,
  // or a page could pull any file on the disk into the site.
  EXPECT_FALSE(disk.Exists("project/web/extdocs/my_page/secret.png"));
}

TEST(LinkFiles, ADropDownFileGoesToExtDocsWithBlanksAsUnderscores) {
  testing::TempFolder disk;
  disk.Write("chosen/pic.png", "png");
  const std::string page = disk.Write("chosen/my page.html", "<html><body><img src=\"pic.png\"></body></html>");
  EXPECT_EQ(CopyExtDocsFile(disk / "project/", page).url, "../extdocs/my_page.html");
  EXPECT_TRUE(disk.Exists("project/web/extdocs/my_page.html"));
  EXPECT_TRUE(disk.Exists("project/web/extdocs/my_page/pic.png"));
  EXPECT_EQ(CopyExtDocsFile(disk / "project/", disk.Write("chosen/price list.pdf", "pdf")).url,
            "../extdocs/price_list.pdf");
  EXPECT_TRUE(disk.Exists("project/web/extdocs/price_list.pdf"));
  // A source that does not exist gives an empty address and a message, so the caller can tell a
  // failure by the address alone.
  const LinkedFile missing = CopyExtDocsFile(disk / "project/", disk / "chosen/gone.pdf");
  EXPECT_TRUE(missing.url.empty());
  EXPECT_FALSE(missing.message.empty());
}

TEST(LinkFiles, APageFolderThatIsNoSingleNameCopiesNothing) {
  testing::TempFolder disk;
  const std::string file = disk.Write("chosen/a.pdf", "pdf");
  // Joined to project/web/, this folder would climb two levels up and end at "x" beside the
  // project, which is the place checked last. The refusal comes before any folder is made: not
  // even "project" exists afterwards.
  const LinkedFile linked = CopyLinkedFile(disk / "project/", "../../x/", file, 4, false, {});
  EXPECT_TRUE(linked.url.empty());
  EXPECT_FALSE(linked.message.empty());
  EXPECT_FALSE(disk.Exists("project"));
  EXPECT_FALSE(disk.Exists("x/a.pdf"));
}

}  // namespace
}  // namespace vlm
