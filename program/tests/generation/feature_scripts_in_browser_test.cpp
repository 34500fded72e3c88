// Page features whose scripts come from the shipped shared template blocks,
// built on the sample and opened in the browser engine: the cookie notice
// shows the settings' texts and goes when closed, a sortable table sorts
// by the clicked column (numbers as numbers, a second click turns the order
// round), and the text size buttons enlarge the page; the page passes tidy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "program/tests/support/built_page_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

constexpr int kFeaturesPageId = 24;  // en/home.html of the sample

std::string SizeRow(const char* name, const char* size) {
  return std::string("<row><cell><text>") + name + "</text></cell><cell><text>" + size + "</text></cell></row>\n";
}

TEST(FeatureScriptsInBrowser, CookieNoticeSortableTableAndTextSize) {
  testing::GuiApplication();
  testing::StagedProgramHome home;
  testing::TempFolder work;
  const std::string project = work.path() + "demo/";
  fs::copy(VLM_SAMPLE_PROJECT, project, fs::copy_options::recursive);
  SaveTextFile(project + "web.ini", LoadTextFile(project + "web.ini") +
                                        "\r\nUKCOOKIE=TRUE\r\nUKCOOKIETITLE=Cookies%20here\r\n"
                                        "UKCOOKIEMSG=We%20keep%20one%27s%20choice\r\nUKCOOKIECLOSE=Fine\r\n");
  const std::string page = work.Write(
      "home.vdoc",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n<text>Text size %TEXT-SIZE%</text>\n"
      "<table tag=\"%sortable=TRUE&amp;\" border=\"1\">\n" +
          SizeRow("Name", "Size") + SizeRow("b", "10") + SizeRow("a", "9") + SizeRow("c", "100") +
          "</table>\n</vdoc>\n");
  const std::string env = "VELLOMAR_HOME='" + home.path() + "' ";
  const std::string set = env + VLM_TABLE_TOOL + " '" + project + "Web.xml' --set-page " +
                          std::to_string(kFeaturesPageId) + " '" + page + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(set.c_str()), 0);
  const std::string build = env + VLM_BUILD_TOOL + " '" + project + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + project + "web/en/home.html'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;

  const QString firstColumn =
      "Array.from(document.querySelector('table.sortable').rows).slice(1)"
      ".map(function(r){return r.cells[0].textContent.trim();}).join('')";
  const QString answer = testing::RunOnBuiltIndex(
      project + "web/",
      {{0,
        "var b=document.getElementById('cookie_notice');"
        "b?[getComputedStyle(b).position,b.querySelector('strong').textContent,"
        "b.querySelector('div').textContent,b.querySelector('button').textContent].join(','):'none'"},
       {0, "document.querySelector('#cookie_notice button').click();!document.getElementById('cookie_notice')"},
       {0, "document.querySelector('table.sortable').rows[0].cells[1].click();" + firstColumn},
       {0, "document.querySelector('table.sortable').rows[0].cells[1].click();" + firstColumn},
       {0, "document.querySelector('.textsize a[title=\"Larger text\"]').click();document.body.style.zoom"}},
      "/en/home.html");
  EXPECT_EQ(answer.toStdString(), "fixed,Cookies here,We keep one's choice,Fine|true|abc|cba|1.1");
}

}  // namespace
}  // namespace vlm
