// The page view's shown files: the page copy and the intro page's index copy,
// each with its second name when the first cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/temp_folder.h"
#include "shell/core/pageview/browse_page_files.h"

namespace vlm {
namespace {

TEST(BrowsePageFiles, CopyFallsBackToTheSecondNameAndFailsCleanly) {
  testing::TempFolder folder;
  const std::string web = folder.path() + "web/";
  std::filesystem::create_directories(web);
  EXPECT_EQ(SaveBrowseCopy(web, "<p>a</p>"), "nf.html");
  EXPECT_EQ(folder.Read("web/nf.html"), "<p>a</p>");

  // A folder in the way of nf.html: the copy goes to nf2.html.
  std::filesystem::remove(web + "nf.html");
  std::filesystem::create_directories(web + "nf.html/x");
  EXPECT_EQ(SaveBrowseCopy(web, "<p>b</p>"), "nf2.html");
  EXPECT_EQ(folder.Read("web/nf2.html"), "<p>b</p>");

  EXPECT_EQ(SaveBrowseCopy(folder.path() + "missing/", "x"), "");
}

TEST(BrowsePageFiles, IndexCopyLosesItsRedirect) {
  testing::TempFolder folder;
  folder.Write("web/home.html", "<html><REDIRECT><meta refresh></redirect><body>intro</body></html>");
  const std::string web = folder.path() + "web/";
  EXPECT_EQ(PrepareIndexFile(web, "home.html"), "i.html");
  EXPECT_EQ(folder.Read("web/i.html"), "<html><body>intro</body></html>");
  // An existing copy is used as it is.
  folder.Write("web/i.html", "kept");
  EXPECT_EQ(PrepareIndexFile(web, "home.html"), "i.html");
  EXPECT_EQ(folder.Read("web/i.html"), "kept");
  EXPECT_EQ(PrepareIndexFile(folder.path() + "other/", "home.html"), "");
}

}  // namespace
}  // namespace vlm
