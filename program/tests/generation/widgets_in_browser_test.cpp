// Widgets that take their markup from the shipped template, built on the
// sample in both styles and opened in the browser engine: a default sitemap
// lists every page of the language's menus, an auto-height inline frame shows
// its page at that page's height, and the back-to-top arrow wears the two
// colours of the settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "program/tests/support/built_page_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

constexpr int kEnglishHomeId = 24;  // en/home.html of the sample

// The English home page: a heading, a default sitemap and a frame that
// shows the prices page with its height taken from that page.
constexpr const char* kWidgetsPage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n"
    "<text para=\"7\" style=\"41\">Site map</text>\n"
    "<picture para=\"1\" tag=\"%SITEMAP&amp;type=PLUGIN&amp;ImageName=sitemap.jpg&amp;&lt;params&gt;&lt;/params&gt;"
    "&amp;%\" name=\"sitemap.gif\"/>\n"
    "<picture para=\"1\" tag=\"%INLINEFRAME&amp;type=PLUGIN&amp;NAME=prices&amp;ID=&amp;TITLE=Prices&amp;CLASS=&amp;"
    "IFRAMETAG=&amp;ALIGN=0&amp;HALIGN=0&amp;CSSBORDER=&amp;CSS=&amp;HEIGHT=&amp;HAUTO=TRUE&amp;HPRO=FALSE&amp;"
    "WAUTO=FALSE&amp;WIDTH=100&amp;WPRO=TRUE&amp;pc_on=false&amp;SCROLLING=1&amp;&lt;SOURCE&gt;prices.html"
    "&lt;/SOURCE&gt;&amp;%\" name=\"inlineframe.gif\"/>\n"
    "</vdoc>\n";

const char* kMenuPages = "About us,Contact,Home,Prices,Repairs,Wheel building";

// The frame's height equals its page's, and that page is more than a line.
const char* kFrameFits =
    "(function(){var f=document.querySelector('iframe[name=prices]');"
    "var d=f&&f.contentDocument;if(!d||d.readyState!='complete'||!d.body)return false;"
    "var h=d.documentElement.offsetHeight;return h>200&&Math.abs(f.offsetHeight-h)<=2;})()";

QString RunWithWidgets(const std::string& style) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  const std::string project = work.path() + "demo/";
  fs::copy(VLM_SAMPLE_PROJECT, project, fs::copy_options::recursive);
  SaveTextFile(project + "web.ini", LoadTextFile(project + "web.ini") + "\r\nWEBDEFTEMPLATESTYLE=" + style +
                                        "\r\nBACKTOTOP=TRUE\r\nBACKTOTOP_COLOR=ff0000\r\nBACKTOTOP_BGCOLOR=00ff00\r\n");
  const std::string page = work.Write("home.vdoc", kWidgetsPage);
  const std::string env = "VELLOMAR_HOME='" + home.path() + "' ";
  const std::string set = env + VLM_TABLE_TOOL + " '" + project + "Web.xml' --set-page " +
                          std::to_string(kEnglishHomeId) + " '" + page + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(set.c_str()), 0);
  const std::string build = env + VLM_BUILD_TOOL + " '" + project + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(build.c_str()), 0);
  return testing::RunOnBuiltIndex(
      project + "web/",
      {{0,
        "Array.from(document.querySelectorAll('#sitemap a')).map(function(a){return a.textContent.trim();})"
        ".sort().join(',')"},
       {0, kFrameFits, true},
       // The page without a view is not drawn, so neither a resize observer
       // nor a scroll event runs here: the arrow is checked by its style.
       {0,
        "var s=getComputedStyle(document.querySelector('a.scroll_top'));"
        "[s.position,s.color,s.backgroundColor].join(',')"}},
      "/en/home.html");
}

TEST(WidgetsInBrowser, SitemapFrameAndArrowOnBothStylesOfTheShippedTemplate) {
  testing::GuiApplication();
  for (const char* style : {"v4", "v5"}) {
    SCOPED_TRACE(style);
    EXPECT_EQ(RunWithWidgets(style).toStdString(),
              std::string(kMenuPages) + "|true|fixed,rgb(255, 0, 0),rgb(0, 255, 0)");
  }
}

}  // namespace
}  // namespace vlm
