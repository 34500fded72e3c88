// Drop-down boxes: the site script's ToggleBody keeps one box of a page open
// at a time unless the page sets tog=0, which shop and catalog pages (and
// their category pages) whose "Single Framed Table open" setting is off do in
// their head; other pages are left as they are.
#include <gtest/gtest.h>

#include "commands/core/framed_boxes/toggle_script.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(FramedBoxes, ShopAndCatalogPagesWithTheSettingOffLetEveryBoxOpen) {
  const std::string page =
      "<html><head><!--scripts--><!--endscripts--></head><body>"
      "<summary onclick=\"toggleBody('a1')\">x</summary></body></html>";
  const struct {
    const char* name;
    int type, id;
    const char* html;
    int settingPage;  // the page whose TOGGLE_FRAMED is TRUE
    bool togOff;
  } cases[] = {
      {"shop, setting unset", 181, 50, page.c_str(), 0, true},
      {"shop, setting on", 181, 50, page.c_str(), 50, false},
      {"catalog, setting on", 190, 50, page.c_str(), 50, false},
      {"shop categories read the shop six ids below", 182, 56, page.c_str(), 50, false},
      {"shop categories, another page's setting", 182, 56, page.c_str(), 56, true},
      {"catalog categories read the catalog two ids below", 191, 52, page.c_str(), 50, false},
      {"ordinary page", 0, 50, page.c_str(), 0, false},
      {"shop without drop boxes", 181, 50, "<html><head><!--scripts--></head><body></body></html>", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string html = FixToggleScript(c.type, c.id, c.html, [&](int id, const std::string& key) {
      return id == c.settingPage && key == "TOGGLE_FRAMED" ? "TRUE" : "";
    });
    EXPECT_EQ(html.find("tog=0;") != std::string::npos, c.togOff) << html;
    if (c.togOff) {
      EXPECT_LT(html.find("tog=0;"), html.find("</head>"));
    }
  }
}

// The shipped site script run in node over three open boxes: a1 and a3 drop
// boxes, a2 a details element of the page's own. Prints which stay open after
// ToggleBody(Id) (as the caption click of box Id calls it before the box
// opens, or closes when it is open).
std::string OpenAfterToggle(const std::string& id, bool togOff, bool opening = true) {
  const testing::TempFolder scratch;
  const std::string harness = scratch.Write("toggle.js", R"js(
const [script, id, togOff, opening] = process.argv.slice(2);
const box = (name, dropBox) => ({id: name, open: true, querySelector: (s) => (s === "summary" ?
    {getAttribute: (k) => (k === "onclick" && dropBox ? "ToggleBody('" + name + "')" : null)} : null)});
const boxes = [box("a1", true), box("a2", false), box("a3", true)];
const target = box(id, true);
target.open = opening !== "1";  // the click's own toggle comes after
global.window = global;
global.document = {addEventListener: () => {}, getElementById: (k) => (k === id ? target : null),
                   querySelectorAll: (s) => (s === "details[open]" ? boxes.filter((b) => b.open) : [])};
if (togOff === "1") global.tog = 0;
eval(require("fs").readFileSync(script, "utf8"));
ToggleBody(id);
process.stdout.write(boxes.filter((b) => b.open).map((b) => b.id).join(","));
)js");
  const std::string script = testing::BuiltProgramFolder() + "webtemplates/___shared/jquery_utils.js";
  return testing::RunCommand("node \"" + harness + "\" \"" + script + "\" " + id + " " + (togOff ? "1" : "0") + " " +
                             (opening ? "1" : "0"))
      .output;
}

TEST(FramedBoxes, OpeningADropBoxClosesTheOthersUnlessThePageSaysNot) {
  EXPECT_EQ(OpenAfterToggle("a4", false), "a2") << "other drop boxes close; the page's own details stay";
  EXPECT_EQ(OpenAfterToggle("a4", true), "a1,a2,a3") << "tog=0: every box on its own";
  EXPECT_EQ(OpenAfterToggle("a4", false, false), "a1,a2,a3") << "closing a box leaves the others";
}

}  // namespace
}  // namespace vlm
