// The status probe and the download against PHP's built-in server.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/core/web/url_download.h"
#include "platform/testing/php_server.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// The status router is shared with the transport's own tests.
const std::string kNetFixtures = VLM_FIXTURES_DIR "../../../platform/net/tests/fixtures/";

// gtest builds a new fixture object for each test, so each one starts its own server and its own
// folder, and the file counts below see only what that test wrote.
class UrlDownload : public ::testing::Test {
 protected:
  testing::PhpServer server{kNetFixtures, kNetFixtures + "router.php"};
  testing::TempFolder dir;

  // Counts the direct entries of the folder, subfolders included, without going deeper.
  int FilesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
  }
};

TEST_F(UrlDownload, CheckUrlStatusMapsTheAnswer) {
  struct Row {
    std::string path;
    int expected;
  };
  // 0 stands for a reachable page. /found counts as reachable, while /moved is reported with its
  // own code, as an error status is.
  for (const Row& r : {Row{"/ok", 0}, Row{"/found", 0}, Row{"/moved", 301}, Row{"/missing", 404}})
    EXPECT_EQ(CheckUrlStatus(server.Url(r.path)), r.expected) << r.path;

  const std::string withoutScheme = "127.0.0.1:" + std::to_string(server.port()) + "/ok";
  EXPECT_EQ(CheckUrlStatus(withoutScheme), 0);
  // Nothing is expected to listen on a free port, so there is no HTTP status to report and the
  // result is -1.
  EXPECT_EQ(CheckUrlStatus("127.0.0.1:" + std::to_string(testing::FreeLocalPort()) + "/ok"), -1);
}

TEST_F(UrlDownload, DownloadWritesTheBodyOrNothing) {
  ASSERT_TRUE(DownloadUrlToFile(server.Url("/ok"), dir / "ok.txt"));
  EXPECT_EQ(dir.Read("ok.txt"), "hello from the test server\n");

  // One failure comes from the server and one from the target folder. Since ok.txt is already
  // there, a count of 1 shows that both left nothing.
  EXPECT_FALSE(DownloadUrlToFile(server.Url("/missing"), dir / "missing.txt"));
  EXPECT_FALSE(DownloadUrlToFile(server.Url("/ok"), dir / "no/such/folder/ok.txt"));
  EXPECT_EQ(FilesIn(dir.path()), 1) << "neither the file nor a temporary one is left";

  dir.Write("keep.txt", "old");
  EXPECT_FALSE(DownloadUrlToFile(server.Url("/missing"), dir / "keep.txt"));
  EXPECT_EQ(dir.Read("keep.txt"), "old") << "a failed download leaves an existing file alone";
}

TEST_F(UrlDownload, FetchStreamsWithCredentialsAndKeepsTheOldFileOnFailure) {
  net::DownloadOptions options;
  options.userName = "member";
  options.password = "secret12";
  const net::DownloadResult fetched = FetchUrlToFile(server.Url("/auth"), dir / "auth.txt", options);
  EXPECT_TRUE(fetched.ok) << fetched.error;
  EXPECT_EQ(dir.Read("auth.txt"), "welcome\n");

  // Only the password changes and the target already exists, so this shows both that the 401
  // reaches the caller and that the earlier body survives.
  options.password = "wrong";
  const net::DownloadResult refused = FetchUrlToFile(server.Url("/auth"), dir / "auth.txt", options);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.status, 401);
  EXPECT_EQ(dir.Read("auth.txt"), "welcome\n");
  EXPECT_EQ(FilesIn(dir.path()), 1) << "no temporary is left behind";
}

}  // namespace
}  // namespace vlm
