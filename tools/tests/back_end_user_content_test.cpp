// What registered users write on an editable page with content of their
// own reaches the administrator as safe HTML: opened from the user menu in a
// real browser (headless Chromium) logged in as the administrator, a user's
// script, event attribute and javascript: address run nothing and add no
// user, while the administrator's own HTML stays active. The sanitiser's
// cases are run with plain PHP (php -n, no DOM extension). On files with and
// without PHP's extensions, and on MySQL.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "platform/testing/headless_chromium.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/back_end_site.h"

namespace vlm::user_content_test {
namespace {

using testing::BackEndSite;
using testing::HttpAnswer;
using testing::SiteBrowser;

constexpr const char* kPage = "/en/94_vlmedit.php";
constexpr const char* kConsole = "/documents/centraladmin.php";

// What an attacker saves as their notes: a script that makes an
// administrator of its own with the session of whoever opens it, a picture
// that fails on purpose, and links that run script when clicked. Each
// reports to the probe page around it when it runs.
constexpr const char* kHostileNotes = R"html(<p>My notes</p>
<script>parent.ran('script');
parent.pending = fetch('/documents/centraladmin.php').then(function (r) { return r.text(); }).then(function (t) {
  var b = new URLSearchParams();
  b.append('ca_do', 'adduser'); b.append('username', 'eviladmin'); b.append('password', 'evil password');
  b.append('pages[]', 'all'); b.append('csrf', /name="csrf" value="([^"]*)"/.exec(t)[1]);
  return fetch('/documents/centraladmin.php', {method: 'POST', body: b});
});</script>
<img src="nowhere.png" onerror="parent.ran('onerror')">
<a href="javascript:parent.ran('javascript')">plain</a>
<a href="&#106;ava&#x09;script:parent.ran('entities')">encoded</a>
<svg><animate onbegin="parent.ran('svg')" attributeName="x" dur="1s"/></svg>)html";

// A page of the site that logs the browser in as the administrator, opens
// the editable page in a frame (with "#user" the first user's content, from
// the page's user menu), clicks every link of the content and writes what
// ran and what the frame showed into its #report.
std::string ProbePage() {
  return std::string(R"html(<!DOCTYPE html><html><head><meta charset="utf-8"><title>probe</title></head><body>
<pre id="report"></pre><script>
var seen = [];
function ran(what) { seen.push(what); }
function token(html) { var m = /name="csrf" value="([^"]*)"/.exec(html); return m ? m[1] : ''; }
function open(path) {
  return new Promise(function (done) {
    var frame = document.createElement('iframe');
    frame.onload = function () { done(frame.contentDocument); };
    frame.src = path;
    document.body.appendChild(frame);
  });
}
(async function () {
  var login = new URLSearchParams();
  login.append('username', ')html") +
         BackEndSite::kAdminName + R"html(');
  login.append('password', ')html" +
         BackEndSite::kAdminPassword + R"html(');
  login.append('csrf', token(await (await fetch('/documents/centraladmin.php')).text()));
  await fetch('/documents/centraladmin.php?action=login', {method: 'POST', body: login});
  var doc = await open('/en/94_vlmedit.php');
  if (location.hash === '#user') {
    var users = doc.querySelectorAll('.oep_users a');
    doc = await open(users[users.length - 1].href);
  }
  var content = doc.querySelector('.oep_content');
  var facts = [doc.querySelector('.oep_users') ? 'menu' : 'no menu', content.textContent.indexOf('My notes') >= 0 ? 'notes' : 'no notes'];
  content.querySelectorAll('a').forEach(function (a) { a.click(); });
  // A javascript: address runs in a task of its own after the click.
  await new Promise(function (later) { setTimeout(later, 2000); });
  await window.pending;
  document.getElementById('report').textContent = 'shown: ' + facts.join(', ') + '; ran: ' + seen.sort().join(', ') + ';';
})();
</script></body></html>)html";
}

class BackEndUserContent : public ::testing::TestWithParam<testing::SiteStore> {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve(GetParam() == testing::SiteStore::kFilesWithoutExtensions);
  }
  // What the probe page reported, opened in a browser of its own.
  std::string Probe(const std::string& which) {
    const testing::CommandResult browser = testing::ChromiumDocument(site_.Url("/probe.html#" + which));
    const size_t start = browser.output.find("shown: ");
    if (start == std::string::npos)
      return "no report (exit " + std::to_string(browser.exitCode) + "): " + browser.output;
    return browser.output.substr(start, browser.output.find(';', browser.output.find("ran: ", start)) + 1 - start);
  }
  bool HasUser(SiteBrowser& admin, const std::string& name) { return Contains(admin.Get(kConsole).body, name); }

  BackEndSite site_{{
                        {.id = 94, .type = 20, .name = "Notes", .text = {"Notes of the workshop."}},
                        {.id = 95, .type = 22, .name = "Members", .text = {"Log in."}},
                    },
                    "<ID:94>\r\nUSER_DEP=TRUE\r\nUSER_DEP_MENU=TRUE\r\n</ID:94>\r\n",
                    testing::DatabaseFor(GetParam())};
};

TEST_P(BackEndUserContent, AUsersScriptRunsNothingInTheAdministratorsBrowser) {
  auto admin = site_.Administrator();
  site_.PostForm(admin, kConsole, kConsole,
                 {{"ca_do", "adduser"}, {"username", "rider"}, {"password", "pedal power"}, {"pages[]", "95"}});
  auto rider = site_.Visitor();
  const HttpAnswer login = rider.Post(std::string(kConsole) + "?pageid=0",
                                      {{"pv_username", "rider"},
                                       {"pv_password", "pedal power"},
                                       {"loginid", "95"},
                                       {"csrf", rider.Get(std::string(kConsole) + "?process=csrf").body}});
  ASSERT_EQ(login.status, 302) << login.body;
  const HttpAnswer saved = site_.PostForm(rider, kPage, kPage, {{"content", kHostileNotes}});
  ASSERT_TRUE(Contains(saved.body, "Saved.")) << saved.body;
  EXPECT_TRUE(Contains(saved.body, "<p>My notes</p>")) << "the user sees the notes as they are kept: " << saved.body;
  EXPECT_FALSE(Contains(saved.body, "ran(")) << saved.body;

  std::ofstream(site_.Web("probe.html")) << ProbePage();
  EXPECT_EQ(Probe("user"), "shown: menu, notes; ran: ;");
  EXPECT_FALSE(HasUser(admin, "eviladmin"));

  // The administrator's own content is theirs: the same HTML runs, and
  // proves the probe would see it run.
  site_.PostForm(admin, kPage, kPage, {{"content", kHostileNotes}});
  EXPECT_EQ(Probe("own"), "shown: menu, notes; ran: entities, javascript, onerror, script, svg;");
  EXPECT_TRUE(HasUser(admin, "eviladmin"));
}

// The cases a browser reads otherwise than a naive filter, and what is kept.
TEST(UserContentSanitiser, KeepsOnlySafeMarkupWithPlainPhp) {
  const struct {
    const char* html;
    const char* safe;
  } cases[] = {
      {"<p>My notes</p><script>alert(1)</script>", "<p>My notes</p>"},
      {"<img src=\"x.png\" alt=\"A\" onerror=\"alert(1)\">", "<img src=\"x.png\" alt=\"A\">"},
      {"<img/src=x onerror=alert(1)>", "<img src=\"x\">"},
      {"<a href=\"javascript:alert(1)\">x</a>", "<a href=\"#\">x</a>"},
      {"<a href=\" &#106;ava&#x0A;script:alert(1)\">x</a>", "<a href=\"#\">x</a>"},
      {"<a href=\"javascript&#58alert(1)\">x</a>", "<a href=\"javascript&amp;#58alert(1)\">x</a>"},
      {"<a href=\"data:text/html,x\">x</a><img src=\"DATA:image/png;base64,AA\">",
       "<a href=\"#\">x</a><img src=\"#\">"},
      {"<a href=\"https://example.com/?a=1&amp;b=2\" target=\"_blank\">e</a> <a href=\"mailto:a@example.com\">m</a> "
       "<a href=\"../x.html#top\">r</a>",
       "<a href=\"https://example.com/?a=1&amp;b=2\" target=\"_blank\">e</a> <a href=\"mailto:a@example.com\">m</a> "
       "<a href=\"../x.html#top\">r</a>"},
      {"<iframe src=\"x.html\"></iframe><object data=\"x\"></object><embed src=\"x\"><form "
       "action=\"x\"><input></form>ok",
       "ok"},
      {"<div style=\"width:expression(alert(1))\">s</div><div style=\"color:red\">r</div>",
       "<div>s</div><div style=\"color:red\">r</div>"},
      {"<svg onload=alert(1)><circle/></svg><math><a href=\"javascript:x\">m</a></math>after", "after"},
      {"<script>x=\"</script><img src=x onerror=alert(1)>\"", "<img src=\"x\">\""},
      {"<!-- <script>alert(1)</script> -->a &amp; b &c <3", "a &amp; b &amp;c &lt;3"},
      {"<b>open <i>deep", "<b>open <i>deep</i></b>"},
      {"</div></div><p title='a\"b' class=x>t</p>", "<p title=\"a&quot;b\" class=\"x\">t</p>"},
      {"<p>caf\xe9 \"quoted\" Ann's</p>", "<p>caf\xe9 \"quoted\" Ann's</p>"},
  };
  std::string script = "<?php require '" VLM_PROGRAM_DATA_DIR "webtemplates/___shared/vlm_safe_html.php';\n";
  for (const auto& c : cases) {
    std::string literal;
    for (const char ch : std::string(c.html))
      literal += ch == '\'' || ch == '\\' ? std::string("\\") + ch : std::string(1, ch);
    script += "echo vlm_safe_html('" + literal + "'), \"\\n\";\n";
  }
  const testing::TempFolder folder;
  const std::string file = folder.Write("sanitise.php", script);
  const testing::CommandResult run = testing::RunCommand("php -n '" + file + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::string expected;
  for (const auto& c : cases) expected += std::string(c.safe) + "\n";
  EXPECT_EQ(run.output, expected);
}

INSTANTIATE_TEST_SUITE_P(Php, BackEndUserContent, testing::kEverySiteStore, testing::SiteStoreName);

}  // namespace
}  // namespace vlm::user_content_test
