// The editor of an editable page in a real browser (headless Chromium), in
// the full and in the mini set of buttons: logged in as the administrator,
// b on a selected word and a on another (with the address it asks for) wrap
// them in their tags, and the page saves them so.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/testing/headless_chromium.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::BackEndSite;

// A page of the site that logs the browser in as the administrator, opens
// the editable page its address names after "#" in a frame, selects
// "workshop" and clicks b, selects "Notes" and clicks a (answering its
// question with an address), saves, and writes the saved content into its
// #report, encoded as an address part.
std::string ProbePage() {
  return std::string(R"html(<!DOCTYPE html><html><head><meta charset="utf-8"><title>probe</title></head><body>
<pre id="report"></pre><script>
function token(html) { var m = /name="csrf" value="([^"]*)"/.exec(html); return m ? m[1] : ''; }
function loaded(frame) { return new Promise(function (done) { frame.onload = function () { done(frame.contentDocument); }; }); }
function pick(area, word) { var at = area.value.indexOf(word); area.setSelectionRange(at, at + word.length); }
(async function () {
  var login = new URLSearchParams();
  login.append('username', ')html") +
         BackEndSite::kAdminName + R"html(');
  login.append('password', ')html" +
         BackEndSite::kAdminPassword + R"html(');
  login.append('csrf', token(await (await fetch('/documents/centraladmin.php')).text()));
  await fetch('/documents/centraladmin.php?action=login', {method: 'POST', body: login});
  var frame = document.createElement('iframe');
  var first = loaded(frame);
  frame.src = location.hash.substring(1);
  document.body.appendChild(frame);
  var doc = await first;
  frame.contentWindow.prompt = function () { return 'https://example.com/?a=1&b=2'; };
  var area = doc.querySelector('textarea[name="content"]');
  pick(area, 'workshop');
  doc.querySelector('button[data-tag="b"]').click();
  pick(area, 'Notes');
  doc.querySelector('button[data-tag="a"]').click();
  var saved = loaded(frame);
  doc.querySelector('form.oep_edit input[type="submit"]').click();
  doc = await saved;
  document.getElementById('report').textContent = 'saved: ' + encodeURIComponent(doc.querySelector('.oep_content').innerHTML) + ' :end';
})();
</script></body></html>)html";
}

TEST(BackEndEditorButtons, BoldAndLinkButtonsWrapTheSelectionInBothSets) {
  BackEndSite site({{.id = 94, .type = 20, .name = "Notes", .text = {"Notes of the workshop."}},
                    {.id = 96, .type = 20, .name = "Jots", .text = {"Notes of the workshop."}}},
                   "<ID:96>\r\nOEP_MINI=TRUE\r\n</ID:96>\r\n");
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  std::ofstream(site.Web("probe.html")) << ProbePage();
  for (const char* page : {"/en/94_vlmedit.php", "/en/96_vlmedit.php"}) {
    SCOPED_TRACE(page);
    const testing::CommandResult browser = testing::ChromiumDocument(site.Url("/probe.html#" + std::string(page)));
    const size_t start = browser.output.find("saved: ");
    ASSERT_NE(start, std::string::npos) << "no report (exit " << browser.exitCode << "): " << browser.output;
    const std::string saved = UrlDecode(browser.output.substr(start, browser.output.find(" :end", start) - start));
    EXPECT_TRUE(Contains(saved, "of the <b>workshop</b>.")) << saved;
    EXPECT_TRUE(Contains(saved, "<a href=\"https://example.com/?a=1&amp;b=2\">Notes</a> of")) << saved;
  }
}

}  // namespace
}  // namespace vlm
