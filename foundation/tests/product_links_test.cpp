/*
 * Checks where the program's web links come from and what happens when one is opened. A link is
 * looked up by key, first in data/paths.ini below the program folder and then among the build's
 * defaults. The tests catch opened addresses in a recording opener, so no real browser starts, and
 * the last one runs without that opener to reach the failure message.
 */
#include "foundation/core/web/product_links.h"

#include <gtest/gtest.h>

#include "foundation/testing/fakes.h"
#include "foundation/testing/launch_fakes.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "vlm_version.h"

namespace vlm {
namespace {

TEST(ProductLinks, PathsIniWinsOverTheBuildsDefaults) {
  testing::TempFolder home;
  testing::ScopedProgramFolder programFolder(home.path());
  const std::string site = build::kProductSite;
  EXPECT_EQ(ProductLink(kSupportForumLink), site + "/documents/172.html");
  // Written after the first look-up on purpose: the file must take effect without a restart.
  home.Write("data/paths.ini", "vlm_mainsite=https://mirror.test/\r\nvlm_versioninfo=http://v.test/info\r\n");
  EXPECT_EQ(ProductLink(kMainSiteLink), "https://mirror.test/");
  EXPECT_EQ(ProductLink(kVersionInfoLink), "http://v.test/info");
  EXPECT_EQ(ProductLink("unknown"), "");
}

TEST(ProductLinks, OnlyWebAddressesOpen) {
  testing::RecordingUrlOpener opener;
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/x", "ftp://h/", ""})
    EXPECT_FALSE(OpenWebAddress(refused)) << refused;
  // The scheme is compared without regard to case, yet the address is handed on exactly as given.
  EXPECT_TRUE(OpenWebAddress("HTTPS://example.org/a"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"HTTPS://example.org/a"});
}

TEST(ProductLinks, HelpEntriesOpenTheHelpPage) {
  testing::RecordingUrlOpener opener;
  const std::string help = std::string(build::kProductSite) + "/ihelp/help.php";
  EXPECT_TRUE(OpenHelpEntry(0, 1362138733));
  EXPECT_TRUE(OpenHelpEntry(0, 0));
  // Only a second argument other than zero adds an "entry_id"; the first one alone leaves the
  // plain help page.
  EXPECT_TRUE(OpenHelpEntry(5, 0));
  EXPECT_EQ(opener.opened, (std::vector<std::string>{help + "?entry_id=1362138733", help, help}));
}

// Without a browser the help says so instead of doing nothing.
TEST(ProductLinks, HelpWithoutABrowserSaysSo) {
  testing::RecordingSink messages;
  OpenHelpEntry(0, 0);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.Contains("No web browser could be started to show http")) << messages.messages[0].text;
}

}  // namespace
}  // namespace vlm
