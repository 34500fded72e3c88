// A build's template folders: looked up and read once while a scope is open,
// forgotten after a write through the atomic writer, fresh outside a scope.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/paths/read_only_folders.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_ops.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

TEST(ReadOnlyFolders, LookUpsAndTextsUnderTheFoldersAreMadeOncePerScope) {
  testing::TempFolder tmp;
  tmp.Write("template/Site.ini", "[A]\r\none\r\n[END]\r\n");
  tmp.Write("web/Page.html", "page");
  const std::string site = tmp / "template/site.ini", stored = tmp / "template/Site.ini";
  {
    const ReadOnlyFoldersScope scope({tmp / "template/", ""});
    const ReadOnlyFoldersScope inner({tmp / "web/"});  // inert: web/ stays unremembered
    EXPECT_EQ(FindPathNoCase(site), stored);
    EXPECT_EQ(*ReadOnlyFileText(stored), "[A]\r\none\r\n[END]\r\n");
    EXPECT_EQ(FindPathNoCase(tmp / "template/user.ini"), "");

    // Changes behind the build's back are not seen under the folders …
    fs::rename(stored, tmp / "template/SITE.INI");
    tmp.Write("template/user.ini", "[A]\r\ntwo\r\n[END]\r\n");
    EXPECT_EQ(FindPathNoCase(site), stored);
    EXPECT_EQ(FindPathNoCase(tmp / "template/user.ini"), "");
    EXPECT_EQ(*ReadOnlyFileText(stored), "[A]\r\none\r\n[END]\r\n");
    // … but are elsewhere.
    fs::rename(tmp / "web/Page.html", tmp / "web/PAGE.html");
    EXPECT_EQ(FindPathNoCase(tmp / "web/page.html"), tmp / "web/PAGE.html");

    // A file the build itself writes there makes every look-up fresh.
    WriteFileAtomic(tmp / "template/textstyles.css", "p{}");
    EXPECT_EQ(FindPathNoCase(site), tmp / "template/SITE.INI");
    EXPECT_EQ(FindPathNoCase(tmp / "template/user.ini"), tmp / "template/user.ini");
    EXPECT_EQ(*ReadOnlyFileText(stored), "");  // gone, so read as empty
  }
  fs::rename(tmp / "template/SITE.INI", stored);
  EXPECT_EQ(FindPathNoCase(site), stored) << "after the scope every look-up is fresh";
}

}  // namespace
}  // namespace vlm
