// The cookies a built site sets for a visitor's session, an administrator's
// and a user's login: a request that came over HTTPS gets them Secure, so a
// login never travels over plain HTTP; over plain HTTP they stay usable
// there. Always HttpOnly and SameSite=Lax. PHP's built-in server speaks no
// TLS: a router script tells the site a request came over HTTPS as a web
// server would, by the HTTPS server variable or port 443.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "tools/tests/back_end_site.h"

namespace vlm::cookies_test {
namespace {

using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::HttpAnswer;
using testing::SiteBrowser;

constexpr const char* kConsole = "/documents/centraladmin.php";

// The request's transport as the test names it in a header of its own.
constexpr const char* kRouter =
    "<?php\n"
    "$transport = isset($_SERVER['HTTP_X_TEST_TRANSPORT']) ? $_SERVER['HTTP_X_TEST_TRANSPORT'] : '';\n"
    "if ($transport === 'port 443') $_SERVER['SERVER_PORT'] = '443';\n"
    "elseif ($transport !== '') $_SERVER['HTTPS'] = $transport;\n"
    "return false;\n";

// The Set-Cookie lines of an answer, in lower case.
std::vector<std::string> Cookies(const HttpAnswer& answer) {
  std::vector<std::string> cookies;
  const std::string head = LowerAscii(answer.head);
  for (size_t at = head.find("\r\nset-cookie:"); at != std::string::npos; at = head.find("\r\nset-cookie:", at + 2))
    cookies.push_back(head.substr(at + 2, head.find("\r\n", at + 2) - at - 2));
  return cookies;
}

TEST(BackEndCookies, SecureOverHttpsOnlyHttpOnlyAndLaxAlways) {
  BackEndSite site(
      {{.id = 95, .type = 22, .name = "Members", .text = {"Members log in here."}},
       {.id = 96, .type = 0, .name = "Timetable", .text = {"Secret"}, .isProtected = true, .loginPage = 95}});
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  SiteBrowser owner = site.Administrator();
  site.PostForm(owner, kConsole, kConsole,
                {{"ca_do", "adduser"}, {"username", "rider"}, {"password", "pedal power"}, {"pages[]", "95"}});

  std::ofstream(site.Scratch() + "router.php") << kRouter;
  const testing::PhpServer server(site.Web(), site.Scratch() + "router.php");
  struct Transport {
    const char* name;  // "" for plain HTTP
    bool https;
  };
  struct Kind {
    const char* name;
    HttpAnswer (*answer)(const SiteBrowser&);
  };
  const Kind kinds[] = {
      {"a visitor's session for a form's token",
       [](const SiteBrowser& visitor) { return visitor.Get(std::string(kConsole) + "?process=csrf"); }},
      {"the administrator's login",
       [](const SiteBrowser& visitor) {
         const std::string token = CsrfTokenIn(visitor.Get(kConsole).body);
         return visitor.Post(
             std::string(kConsole) + "?action=login",
             {{"username", BackEndSite::kAdminName}, {"password", BackEndSite::kAdminPassword}, {"csrf", token}});
       }},
      {"a user's login",
       [](const SiteBrowser& visitor) {
         const std::string token = visitor.Get(std::string(kConsole) + "?process=csrf").body;
         return visitor.Post(
             std::string(kConsole) + "?pageid=0",
             {{"pv_username", "rider"}, {"pv_password", "pedal power"}, {"loginid", "95"}, {"csrf", token}});
       }},
  };
  int jar = 0;
  for (const Transport transport : {Transport{"", false}, {"on", true}, {"off", false}, {"port 443", true}}) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(kind.name) + " over '" + transport.name + "'");
      SiteBrowser browser(server.Url(""), site.Scratch() + "cookies" + std::to_string(++jar));
      if (*transport.name) browser = browser.WithHeader(std::string("X-Test-Transport: ") + transport.name);
      const std::vector<std::string> cookies = Cookies(kind.answer(browser));
      ASSERT_FALSE(cookies.empty()) << "a new session, or a login's new session id";
      for (const std::string& cookie : cookies) {
        EXPECT_EQ(Contains(cookie, "; secure"), transport.https) << cookie;
        EXPECT_TRUE(Contains(cookie, "; httponly")) << cookie;
        EXPECT_TRUE(Contains(cookie, "; samesite=lax")) << cookie;
      }
    }
  }
}

}  // namespace
}  // namespace vlm::cookies_test
