// The built site on a phone: every page of the sample, the special pages as
// New Page makes them, a page of widgets and one of layout blocks, in both
// styles, laid out by headless Chromium 375 px wide, scroll nowhere sideways.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_replace.h"
#include "platform/testing/headless_chromium.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::AddedPage;
using testing::BackEndSite;

// A video, a marquee, a poll, an inline frame and a map, each sized as its
// dialog sizes a new one.
constexpr const char* kWidgets =
    "<picture para=\"1\" tag=\"%FLASH&amp;type=FLASH&amp;src=https://www.youtube.com/v/dQw4w9WgXcQ&amp;width=425&amp;"
    "height=344&amp;w_pro=false&amp;h_pro=false&amp;quality=high&amp;Version=8&amp;params=&amp;id=&amp;wmode=2&amp;"
    "allowFullScreen=TRUE&amp;loop=FALSE&amp;youtube=true&amp;%\" name=\"youtube.png\"/>\n"
    "<picture para=\"1\" tag=\"%MARQUEE&amp;type=PLUGIN&amp;&lt;CODE&gt;Open%20on%20Saturdays%20from%20nine%20to%20one"
    "&lt;/"
    "CODE&gt;&amp;behavior=scroll&amp;direction=left&amp;loop=-1&amp;height=-100&amp;width=-100&amp;scamount=6&amp;"
    "scdelay=85&amp;truespeed=60&amp;bgcolor=none&amp;%\" name=\"marquee.gif\"/>\n"
    "<picture para=\"1\" tag=\"%POLLHTML&amp;type=PLUGIN&amp;&lt;poll_id&gt;7&lt;/poll_id&gt;&lt;useclass&gt;1"
    "&lt;/useclass&gt;&amp;HEIGHT=200&amp;WIDTH=300&amp;%\" name=\"poll.gif\"/>\n"
    "<picture para=\"1\" tag=\"%INLINEFRAME&amp;type=PLUGIN&amp;NAME=f&amp;HEIGHT=300&amp;WIDTH=500&amp;"
    "&lt;SOURCE&gt;http://example.com/&lt;/SOURCE&gt;&amp;%\" name=\"iframe.gif\"/>\n"
    "<picture para=\"1\" tag=\"%GOOGLEMAPS&amp;type=PLUGIN&amp;ImageName=googlemaps.gif&amp;address=Main%20St%201"
    "&amp;zoom=12&amp;mapheight=300&amp;mapwidth=500&amp;%\" name=\"googlemaps.gif\"/>\n";

// One container of every kind, as the layout blocks' own tests hold them.
std::string LayoutBlocks() {
  const std::string page =
      testing::ReadFileBytes(std::string(VLM_SOURCE_DIR) + "content/tests/fixtures/containers/all-kinds.vdoc");
  const size_t start = page.find("<table");
  return page.substr(start, page.rfind("</vdoc>") - start);
}

struct SpecialKind {
  int type;
  const char* layout;
};
// The special pages New Page offers, besides shop and catalog.
const SpecialKind kNewPageKinds[] = {
    {page_type::kRequest, "request.r18"},
    {page_type::kLogin, "Default.r22"},
    {page_type::kNewsletter, "newsletter.r133"},
    {page_type::kGuestbook, "guestbook.r144"},
    {page_type::kBlog, "blog.r137"},
    {page_type::kCalendar, "calendar.r136"},
    {page_type::kSurvey, "survey.r147"},
    {page_type::kPhotoblog, "photoblog.r138"},
    {page_type::kPodcast, "podcast.r143"},
    {page_type::kOnlineEditable, "editable.r20"},
};
constexpr int kWidgetsPage = 700, kLayoutsPage = 710;

std::vector<AddedPage> PhoneSitePages() {
  std::vector<AddedPage> pages{
      {.id = kWidgetsPage, .name = "Widgets", .text = {"Widgets"}, .elements = kWidgets},
      {.id = kLayoutsPage, .name = "Layouts", .text = {"Layout blocks"}, .elements = LayoutBlocks()}};
  int id = 800;
  for (const SpecialKind& kind : kNewPageKinds)
    pages.push_back({.id = id += 10, .type = kind.type, .name = kind.layout, .layout = kind.layout});
  return pages;
}

// The address each page of the site is visited at: its script where it has
// one, else its file.
std::vector<std::string> VisitedPages(const std::string& web) {
  std::vector<std::string> paths{"/index.html", "/index_mobile.html"};
  for (const char* folder : {"en", "de"}) {
    for (const auto& entry : fs::directory_iterator(web + folder)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".html") && !fs::exists(web + folder + "/" + ReplaceAll(name, ".html", ".php")))
        paths.push_back(std::string("/") + folder + "/" + name);
      else if (name.ends_with(".php"))
        paths.push_back(std::string("/") + folder + "/" + name);
    }
  }
  return paths;
}

// A page of the site that opens each page it is given (after "#", split by
// ",") in a frame 375 px wide and writes, per page, whether it scrolls
// sideways, and if so the elements that reach past the frame's right edge.
constexpr const char* kPhoneProbePage =
    R"html(<!DOCTYPE html><html><head><meta charset="utf-8"><title>probe</title></head><body>
<pre id="report"></pre><script>
function open(path) {
  return new Promise(function (done) {
    var frame = document.createElement('iframe');
    frame.style.width = '375px'; frame.style.height = '700px'; frame.style.border = '0';
    frame.src = path;
    document.body.appendChild(frame);
    // Frames of outside services never load here: a page whose own parts
    // are in counts as loaded a while after.
    var waited = 0, timer = setInterval(function () {
      var state = frame.contentDocument && frame.contentDocument.URL != 'about:blank' ? frame.contentDocument.readyState : '';
      if (state == 'complete' || (state == 'interactive' && (waited += 100) > 3000)) { clearInterval(timer); done(frame); }
    }, 100);
  });
}
(async function () {
  var lines = [];
  for (var path of location.hash.substring(1).split(',')) {
    var frame = await open(path);
    var doc = frame.contentDocument, width = frame.contentWindow.innerWidth;
    if (doc.scrollingElement.scrollWidth > width) {
      var wide = Array.from(doc.querySelectorAll('body *')).filter(function (e) {
        return e.getBoundingClientRect().right > width + 1;
      }).slice(0, 6).map(function (e) {
        return e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') + (typeof e.className == 'string' && e.className ? '.' + e.className : '') +
               ' ' + Math.round(e.getBoundingClientRect().right);
      });
      lines.push(path + ' is ' + doc.scrollingElement.scrollWidth + ' px wide: ' + wide.join(', '));
    }
    frame.remove();
  }
  document.getElementById('report').textContent = 'report\n' + lines.join('\n') + '\nend';
})();
</script></body></html>)html";

class PhoneWidth : public ::testing::TestWithParam<const char*> {};

TEST_P(PhoneWidth, NoPageScrollsSideways) {
  BackEndSite site(PhoneSitePages());
  const std::string style = GetParam();
  if (style != "v4")
    std::ofstream(site.Project() + "web.ini", std::ios::app) << "WEBDEFTEMPLATESTYLE=" << style << "\r\n";
  ASSERT_EQ(site.Build(), "");
  std::ofstream(site.Web("probe.html")) << kPhoneProbePage;
  site.Serve();
  const std::vector<std::string> paths = VisitedPages(site.Web());
  ASSERT_GT(paths.size(), 20u);
  std::string list;
  for (const std::string& path : paths) list += (list.empty() ? "" : ",") + path;
  const testing::CommandResult probe = testing::ChromiumDocument(site.Url("/probe.html#" + list));
  const size_t start = probe.output.find("report\n"), end = probe.output.find("\nend", start);
  ASSERT_NE(end, std::string::npos) << probe.output;
  EXPECT_EQ(probe.output.substr(start + 7, end - start - 7), "") << "pages visited: " << list;
}

INSTANTIATE_TEST_SUITE_P(BothStyles, PhoneWidth, ::testing::Values("v4", "v5"));

}  // namespace
}  // namespace vlm
