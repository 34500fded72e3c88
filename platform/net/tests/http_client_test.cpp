// The transport layer against PHP's built-in server on 127.0.0.1.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/php_server.h"
#include "platform/net/http_client.h"

namespace vlm::net {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts its own server. The router
// path is made by joining adjacent literals, so the directory macro must end in a separator.
class HttpClient : public ::testing::Test {
 protected:
  vlm::testing::PhpServer server{VLM_FIXTURES_DIR, VLM_FIXTURES_DIR "router.php"};
};

TEST_F(HttpClient, ProbeSendsItsHeadersAndDoesNotFollowRedirects) {
  EXPECT_EQ(ProbeStatus({server.Url("/agent?is=Agent/1"), "Agent/1"}), 200);
  // This call and the next differ only in bypassCache, so 200 against 412 shows whether the
  // no-cache headers went out.
  EXPECT_EQ(ProbeStatus({server.Url("/nocache"), "Agent/1", true}), 200);
  EXPECT_EQ(ProbeStatus({server.Url("/nocache"), "Agent/1", false}), 412);
  EXPECT_EQ(ProbeStatus({server.Url("/moved"), "Agent/1"}), 301);
  EXPECT_EQ(ProbeStatus({server.Url("/ok"), "Agent/1"}), 200) << "a body does not hide the status";
}

TEST_F(HttpClient, DownloadFollowsRedirectsAndFailsOnErrorStatus) {
  // The sink appends to this string across downloads, so it must be cleared before the next one is
  // checked.
  std::string body;
  auto collect = [&](const char* d, std::size_t n) {
    body.append(d, n);
    return true;
  };
  const DownloadResult moved = Download(server.Url("/moved"), collect);
  EXPECT_TRUE(moved.ok);
  EXPECT_EQ(moved.status, 200);
  EXPECT_EQ(body, "hello from the test server\n");

  body.clear();
  const DownloadResult missing = Download(server.Url("/missing"), collect);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.error.empty());
  EXPECT_EQ(body, "") << "an error page is not handed to the sink";

  // The probe test gets 200 from the same address, so the failure here can come only from the sink
  // returning false.
  const DownloadResult refused = Download(server.Url("/ok"), [](const char*, std::size_t) { return false; });
  EXPECT_FALSE(refused.ok) << "a sink that refuses aborts the transfer";
}

TEST_F(HttpClient, BasicAuthenticationGoesToTheAddressedHostOnly) {
  // Returns status and body together, so that one comparison checks both. The status is a long,
  // hence the 200L in the expected pair.
  auto fetch = [&](const std::string& path, const std::string& user, const std::string& password) {
    DownloadOptions options;
    options.userName = user;
    options.password = password;
    std::string body;
    const DownloadResult result = Download(
        server.Url(path),
        [&](const char* d, std::size_t n) {
          body.append(d, n);
          return true;
        },
        options);
    return std::make_pair(result.status, body);
  };
  EXPECT_EQ(fetch("/auth", "member", "secret12"), std::make_pair(200L, std::string("welcome\n")));
  EXPECT_EQ(fetch("/auth", "member", "wrong").first, 401);
  // An empty user name means that no credentials are sent, so the protected page answers 401.
  EXPECT_EQ(fetch("/auth", "", "").first, 401);
  EXPECT_EQ(fetch("/auth-elsewhere", "member", "secret12").first, 401)
      << "a redirect to another host name gets no credentials";
}

// Needs no server and so stays outside the fixture: nothing listens on the free port, and both
// calls must report the failed connection.
TEST(HttpClientOffline, ClosedPortGivesNoStatus) {
  const int port = vlm::testing::FreeLocalPort();
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
  EXPECT_EQ(ProbeStatus({url, "Agent/1"}), -1);
  EXPECT_FALSE(Download(url, [](const char*, std::size_t) { return true; }).ok);
}

}  // namespace
}  // namespace vlm::net
