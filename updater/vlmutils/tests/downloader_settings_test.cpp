// The downloader's settings file and the service addresses it trusts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/secrets/secrets.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_folder.h"
#include "updater/vlmutils/core/downloader_settings.h"
#include "updater/vlmutils/core/status_poster.h"
#include "vlm_version.h"

namespace vlm::update {
namespace {

using testing::TempFolder;

// The program folder is empty, so every value read here is a default.
TEST(DownloaderSettings, DefaultsToTheProductSiteAndTheServiceUser) {
  TempFolder app;
  const DownloaderSettings s = LoadDownloaderSettings(app.path());
  // rfind with position 0 is a prefix test: the service address must begin the product site's
  // address, which may still carry a final slash that the setting has dropped.
  EXPECT_EQ(std::string(build::kProductSite).rfind(s.serviceUrl, 0), 0u);
  EXPECT_NE(s.serviceUrl.back(), '/') << "request paths start with their own /";
  EXPECT_EQ(s.serviceUser, "vlm");
  EXPECT_EQ(s.servicePassword, "");
  EXPECT_NE(s.versionInfoUrl.find("/version/v4/index.php?action=miniview&category=Version+Info"), std::string::npos);
}

TEST(DownloaderSettings, ProtectsAPasswordEnteredAsPlainText) {
  TempFolder app, config;
  // Set for the whole test, so both loads below run with the same configuration folder and the
  // user's own is not used.
  const testing::ScopedEnv configHome("XDG_CONFIG_HOME", config.path());
  app.Write("data/vlmutils.ini",
            "SERVICE_URL https://members.example.org/\r\nMEMBER_NAME member one\r\nSERVICE_USER svc\r\n"
            "SERVICE_PASSWORD abcdefghijkl\r\n");
  // Loading also writes: the caller gets the plain password, while the line in the file is
  // replaced by one starting with ENC1:. The final slash of SERVICE_URL is removed on the way.
  DownloaderSettings s = LoadDownloaderSettings(app.path());
  EXPECT_EQ(s.serviceUrl, "https://members.example.org");
  EXPECT_EQ(s.memberName, "member one");
  EXPECT_EQ(s.serviceUser, "svc");
  EXPECT_EQ(s.servicePassword, "abcdefghijkl");
  const std::string stored = app.Read("data/vlmutils.ini");
  EXPECT_EQ(stored.find("abcdefghijkl"), std::string::npos) << stored;
  EXPECT_NE(stored.find("SERVICE_PASSWORD ENC1:"), std::string::npos) << stored;
  EXPECT_EQ(LoadDownloaderSettings(app.path()).servicePassword, "abcdefghijkl") << "read back protected";
}

TEST(DownloaderSettings, TrustsHttpsAndThisMachineOnly) {
  struct Row {
    std::string url;
    bool trusted;
  };
  // Plain http passes only for the local machine, with or without a port, and the scheme may be in
  // any letter case. The host has to match as a whole: 127.0.0.1.evil.example begins like the
  // loopback address but names another host, so a mere prefix comparison would wrongly accept it.
  const Row rows[] = {{"https://members.example.org", true},
                      {"HTTPS://members.example.org", true},
                      {"http://127.0.0.1:8080", true},
                      {"http://localhost", true},
                      {"http://[::1]:81", true},
                      {"http://members.example.org", false},
                      {"http://127.0.0.1.evil.example", false},
                      {"http://localhost.evil.example", false},
                      {"ftp://members.example.org", false},
                      {"", false}};
  for (const Row& r : rows) EXPECT_EQ(IsTrustedServiceUrl(r.url), r.trusted) << r.url;
}

// Paragraph tags are found in either letter case and come out in lower case, with the font element
// inside them. Other markup, here the h1, passes through unchanged, and the alert tag is put in
// front once.
TEST(VersionInfoAlert, SetsParagraphsInTheAlertFontAndKeepsTheTag) {
  EXPECT_EQ(VersionInfoAlert("<h1>4.1</h1><P>New</p><p>Fixed</P>"),
            "<alert><h1>4.1</h1><p><font face=\"tahoma\" size=\"8\">New</font></p>"
            "<p><font face=\"tahoma\" size=\"8\">Fixed</font></p>");
}

}  // namespace
}  // namespace vlm::update
