// The layout and menu settings of shop and catalog pages as their visitors
// meet them, each page of the site with one setting changed as the settings
// tab writes it: the items in columns (filled down the columns or along the
// rows) as headless Chromium lays them out, the categories beneath the
// page's entry in the site menu, and Limit by showing only the items whose
// chosen yes/no field is set.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/headless_chromium.h"
#include "site/core/pages/page_companions.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::AnswerTidyErrors;
using testing::BackEndSite;

// Two drop-down boxes, both open at first.
const std::string kDropBoxes = [] {
  std::string boxes;
  for (const char* caption : {"First", "Second"})
    boxes += std::string("<table tag=\"%customborder=TRUE&amp;caption=") + caption +
             "&amp;bordertype=0&amp;effects=TRUE&amp;open=TRUE&amp;\"><row><cell><text>" + caption +
             " box</text></cell></row></table>\n";
  return boxes;
}();

// A catalog at Id with its pages, or a shop when Shop; every page lists the
// name and the short description of each item (a shop's page starts as New
// Page's layout has it). Catalogs 620 and 630 hold drop-down boxes.
std::vector<AddedPage> Group(int id, bool shop = false) {
  const int type = shop ? page_type::kShop : page_type::kCatalog;
  const std::string boxes = id == 620 || id == 630 ? kDropBoxes : "";
  std::vector<AddedPage> pages{{.id = id,
                                .type = type,
                                .name = "Group " + std::to_string(id),
                                .text = {"%name%", "%short_description%"},
                                .layout = shop ? "shop.r181" : "",
                                .elements = boxes}};
  for (const PageCompanion& companion : PageCompanionsOf(type))
    pages.push_back(
        {.id = pages.back().id + 1, .type = companion.type, .name = "Part", .text = {"%name%"}, .elements = boxes});
  return pages;
}

// The catalogs by the one setting each changes (the first keeps every
// default, which lists the categories and sub-categories in the menu as the
// tab shows them), and a shop whose categories are in the menu.
const std::map<int, std::string> kSettings = {
    {500, ""},
    {510, "COLUMNS=3"},
    {520, "COLUMNS=3\r\nFRONTHORDIRECTION=1"},
    {530, "COLUMNS=3\r\nFRONTHORDIRECTION=2"},
    {540, "CATCOLUMNS=2"},
    {550, "CATCOLUMNS_AUTO=TRUE"},
    {560, "LIMITBY=featured"},
    {570, "CATINMENU=TRUE\r\nSUBCATINMENU=FALSE"},
    {580, "CATINMENU=TRUE\r\nSUBCATINMENU=TRUE"},
    {600, "CATINMENU=TRUE\r\nSUBCATINMENU=FALSE"},
    {620, "CATINMENU=FALSE"},
    {630, "TOGGLE_FRAMED=TRUE"},
    {640, "LIMITBY=featured"},
};
constexpr int kShopId = 600;
constexpr int kLimitedShopId = 640;

// The fields of every page: a yes/no field of the owner's, "featured", for
// Limit by to choose.
constexpr const char* kFields =
    "<field name=\"id\" display=\"Id\" type=\"int(10)\" opt=\"unsigned NOT NULL auto_increment\" it=\"dbid\" "
    "system=\"1\">"
    "<field name=\"publish\" display=\"Publish\" type=\"tinyint(1)\" opt=\"DEFAULT 1\" it=\"bool\" system=\"1\">"
    "<field name=\"name\" display=\"Name\" type=\"varchar(255)\" opt=\"\" it=\"\" system=\"1\">"
    "<field name=\"category\" display=\"Category\" type=\"varchar(255)\" opt=\"\" it=\"category\" system=\"1\">"
    "<field name=\"subcategory\" display=\"Sub Category\" type=\"varchar(255)\" opt=\"\" it=\"subcategory\" "
    "system=\"1\">"
    "<field name=\"short_description\" display=\"Short\" type=\"text\" opt=\"\" it=\"area\" system=\"1\">"
    "<field name=\"price\" display=\"Price\" type=\"decimal(15,4)\" opt=\"\" it=\"price\" system=\"1\">"
    "<field name=\"image1\" display=\"Image1\" type=\"varchar(255)\" opt=\"\" it=\"image\" system=\"1\">"
    "<field name=\"featured\" display=\"Featured\" type=\"tinyint(1)\" opt=\"DEFAULT 0\" it=\"bool\" system=\"0\">";

std::vector<AddedPage> Pages() {
  std::vector<AddedPage> pages;
  for (const auto& [id, settings] : kSettings)
    for (const AddedPage& page : Group(id, id == kShopId || id == kLimitedShopId)) pages.push_back(page);
  return pages;
}

std::string SettingsBlocks() {
  std::string text;
  for (const auto& [id, settings] : kSettings)
    text += "<ID:" + std::to_string(id) + ">\r\nLISTER_FIELDS=" + kFields + "\r\nCURRENCY=EUR\r\n" + settings +
            (settings.empty() ? "" : "\r\n") + "</ID:" + std::to_string(id) + ">\r\n";
  return text;
}

std::string PagePath(int id) { return "/en/" + std::to_string(id) + "_lister.php"; }

// A page of the site that opens each page it is given (after "#", split by
// ",") in a wide frame and writes, per page, where each item stands: its
// name, its column and row (counted from the distinct left and top edges of
// the items) and its height.
constexpr const char* kProbePage =
    R"html(<!DOCTYPE html><html><head><meta charset="utf-8"><title>probe</title></head><body>
<pre id="report"></pre><script>
function open(path) {
  return new Promise(function (done) {
    var frame = document.createElement('iframe');
    frame.style.width = '1400px'; frame.style.height = '3000px';
    frame.onload = function () { done(frame.contentDocument); };
    frame.src = path;
    document.body.appendChild(frame);
  });
}
(async function () {
  var lines = [];
  for (var path of location.hash.substring(1).split(',')) {
    var doc = await open(path);
    var items = Array.from(doc.querySelectorAll('.lister_item')).map(function (e) {
      var r = e.getBoundingClientRect();
      return {name: (/Item\d/.exec(e.textContent) || ['?'])[0], left: Math.round(r.left), top: Math.round(r.top), height: Math.round(r.height)};
    });
    var lefts = Array.from(new Set(items.map(function (i) { return i.left; }))).sort(function (a, b) { return a - b; });
    var tops = Array.from(new Set(items.map(function (i) { return i.top; }))).sort(function (a, b) { return a - b; });
    lines.push(path + ' ' + items.map(function (i) {
      return i.name + '@' + lefts.indexOf(i.left) + '.' + tops.indexOf(i.top) + 'h' + i.height;
    }).join(' '));
  }
  document.getElementById('report').textContent = 'report\n' + lines.join('\n') + '\nend';
})();
</script></body></html>)html";

class ShopLayout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    site_ = new BackEndSite(Pages(), SettingsBlocks(), testing::MariaDbServer::Shared().CreateDatabase());
    ASSERT_EQ(site_->Build(), "");
    site_->Serve();
    // Six items in two categories; the first is the tallest; the second and
    // fifth are featured. Each page's first view makes its table.
    for (const auto& [id, settings] : kSettings) {
      ASSERT_EQ(site_->Visitor().Get(PagePath(id)).status, 200);
      site_->DatabaseRows("INSERT INTO vlm_lister" + std::to_string(id) +
                          "_items (name, category, subcategory, short_description, featured, price) VALUES "
                          "('Item1', 'Wheels', 'Tubes', 'one\\ntwo\\nthree\\nfour\\nfive\\nsix', 0, 1),"
                          "('Item2', 'Wheels', 'Rims', 'short', 1, 2), ('Item3', 'Wheels', '', 'short', 0, 3),"
                          "('Item4', 'Seats', '', 'short', 0, 4), ('Item5', 'Seats', 'Leather', 'short', 1, 5),"
                          "('Item6', 'Seats', '', 'short', 0, 6)");
    }
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }

  // Where the items of each of Paths stand in the browser (path => "Item1@col.row hN …").
  static std::map<std::string, std::string> Layouts(const std::vector<std::string>& paths) {
    std::ofstream(site_->Web("probe.html")) << kProbePage;
    std::string hash;
    for (const std::string& path : paths) hash += (hash.empty() ? "" : ",") + path;
    const std::string dom = testing::ChromiumDocument(site_->Url("/probe.html#" + hash)).output;
    std::map<std::string, std::string> layouts;
    const size_t start = dom.find("report\n"), end = dom.find("\nend", start);
    if (start == std::string::npos || end == std::string::npos) return {{"", dom}};
    std::string rest = dom.substr(start + 7, end - start - 7);
    for (size_t line = 0; line < rest.size();) {
      size_t next = rest.find('\n', line);
      if (next == std::string::npos) next = rest.size();
      const std::string text = rest.substr(line, next - line);
      layouts[text.substr(0, text.find(' '))] = text.substr(text.find(' ') + 1);
      line = next + 1;
    }
    return layouts;
  }

  // Item's "col.row" in a layout.
  static std::string Cell(const std::string& layout, const std::string& item) {
    const size_t at = layout.find(item + "@");
    if (at == std::string::npos) return "missing";
    return layout.substr(at + item.size() + 1, layout.find('h', at + item.size()) - at - item.size() - 1);
  }
  static int Height(const std::string& layout, const std::string& item) {
    const size_t at = layout.find('h', layout.find(item + "@") + item.size());
    return at == std::string::npos ? -1 : std::stoi(layout.substr(at + 1));
  }

  // How many of the drop-down boxes of Path stay open after a visitor opens
  // the second one again (it was closed first), as headless Chromium runs
  // the page. The boxes stand in each item's part of the page.
  static std::string OpenBoxesAfterClick(const std::string& path) {
    std::ofstream(site_->Web("toggle.html"))
        << R"html(<!DOCTYPE html><html><head><meta charset="utf-8"><title>probe</title></head>
<body><pre id="report"></pre><script>
var frame = document.createElement('iframe');
frame.onload = function () {
  var doc = frame.contentDocument;
  var boxes = Array.from(doc.querySelectorAll('details')).filter(function (d) { return d.querySelector('summary[onclick]'); });
  boxes[1].open = false;
  boxes[1].querySelector('summary').click();
  setTimeout(function () {
    document.getElementById('report').textContent = 'open: ' + boxes.filter(function (d) { return d.open; }).length
      + ' of ' + boxes.length + (boxes[1].open ? ', the clicked one' : '') + ';';
  }, 500);
};
frame.src = location.hash.substring(1);
document.body.appendChild(frame);
</script></body></html>)html";
    const std::string dom = testing::ChromiumDocument(site_->Url("/toggle.html#" + path)).output;
    const size_t start = dom.find("open: ");
    return start == std::string::npos ? "no report: " + dom : dom.substr(start, dom.find(';', start) + 1 - start);
  }

  static BackEndSite* site_;
};
BackEndSite* ShopLayout::site_ = nullptr;

TEST_F(ShopLayout, ColumnsAndDirectionPlaceTheItems) {
  const std::string wheels = "?category=Wheels";
  const auto layouts = Layouts({PagePath(500), PagePath(510), PagePath(520), PagePath(530), PagePath(540) + wheels,
                                PagePath(550) + wheels, PagePath(500) + wheels});
  ASSERT_EQ(layouts.size(), 7u) << layouts.begin()->second;
  struct Case {
    std::string path;
    std::map<std::string, std::string> cells;  // item => "col.row"
  };
  const Case cases[] = {
      {PagePath(500), {{"Item1", "0.0"}, {"Item2", "0.1"}, {"Item6", "0.5"}}},                    // one under the other
      {PagePath(510), {{"Item1", "0.0"}, {"Item2", "0.1"}, {"Item3", "1.0"}, {"Item5", "2.0"}}},  // down the columns
      {PagePath(520), {{"Item1", "0.0"}, {"Item2", "1.0"}, {"Item3", "2.0"}, {"Item4", "0.1"}}},  // along the rows
      {PagePath(530), {{"Item1", "0.0"}, {"Item2", "1.0"}, {"Item3", "2.0"}, {"Item4", "0.1"}}},
      {PagePath(540) + wheels, {{"Item1", "0.0"}, {"Item2", "1.0"}, {"Item3", "0.1"}}},
      {PagePath(550) + wheels, {{"Item1", "0.0"}, {"Item2", "1.0"}, {"Item3", "2.0"}}},  // as many as fit
      {PagePath(500) + wheels, {{"Item1", "0.0"}, {"Item2", "0.1"}, {"Item3", "0.2"}}},
  };
  for (const Case& c : cases) {
    const std::string& layout = layouts.at(c.path);
    for (const auto& [item, cell] : c.cells) EXPECT_EQ(Cell(layout, item), cell) << c.path << ": " << layout;
  }
  // Horizontal rows are as tall as their tallest item; horizontal+ makes
  // every row as tall as the page's tallest.
  const std::string& horizontal = layouts.at(PagePath(520));
  const std::string& horizontalPlus = layouts.at(PagePath(530));
  EXPECT_LT(Height(horizontal, "Item4"), Height(horizontal, "Item1")) << horizontal;
  EXPECT_EQ(Height(horizontalPlus, "Item4"), Height(horizontalPlus, "Item1")) << horizontalPlus;
  EXPECT_EQ(Height(horizontalPlus, "Item2"), Height(horizontalPlus, "Item1")) << "a row's items are as tall as it";
}

TEST_F(ShopLayout, CategoriesStandInTheMenuOnlyWhenSwitchedOn) {
  for (int id : {620, 500, 570, 580, kShopId}) {
    SCOPED_TRACE(id);
    const std::string page = site_->Visitor().Get(PagePath(id)).body;
    EXPECT_EQ(AnswerTidyErrors(page), "");
    const size_t list = page.find("lister_menu_categories");
    if (id == 620) {
      EXPECT_EQ(list, std::string::npos) << page;
      continue;
    }
    ASSERT_NE(list, std::string::npos) << page;
    // Beneath the page's own entry of the menu, in the menu's own markup.
    const size_t entry = page.rfind(std::to_string(id) + "_lister.php\"", list);
    ASSERT_NE(entry, std::string::npos);
    EXPECT_EQ(page.find("</a>", entry) + 4, page.find("<ul", entry)) << page.substr(entry, 400);
    const std::string menu = page.substr(list, page.find("</ul>", page.find("Seats", list)) - list);
    EXPECT_TRUE(Contains(menu, "class=\"smenu\" href=\"" + std::to_string(id) + "_lister.php?category=Seats\""))
        << menu;
    EXPECT_LT(menu.find(">Seats<"), menu.find(">Wheels<"));
    EXPECT_EQ(Contains(page, "subcategory=Leather\""), id == 580 || id == 500) << page.substr(list, 1200);
  }
  // A sub-category's link lists its items only.
  const std::string tubes = site_->Visitor().Get(PagePath(580) + "?category=Wheels&subcategory=Tubes").body;
  EXPECT_TRUE(Contains(tubes, "Item1"));
  EXPECT_FALSE(Contains(tubes, "Item2")) << tubes;
}

TEST_F(ShopLayout, LimitByShowsOnlyTheItemsWithTheFieldSet) {
  auto visitor = site_->Visitor();
  const std::string limited = visitor.Get(PagePath(560)).body;
  for (const char* item : {"Item1", "Item3", "Item4", "Item6"}) EXPECT_FALSE(Contains(limited, item)) << item;
  EXPECT_TRUE(Contains(limited, "Item2") && Contains(limited, "Item5")) << limited;
  EXPECT_TRUE(Contains(limited, "Wheels</a> (1)")) << "the categories count the shown items";
  EXPECT_FALSE(Contains(visitor.Get(PagePath(560) + "?category=Seats").body, "Item4"));
  EXPECT_EQ(visitor.Get(PagePath(560) + "?id=1").status, 404);
  EXPECT_EQ(visitor.Get(PagePath(560) + "?id=2").status, 200);
  EXPECT_TRUE(Contains(visitor.Get(PagePath(500)).body, "Item4")) << "without the setting every item shows";
  // A shop neither shows nor sells the others.
  const std::string shop = PagePath(kLimitedShopId);
  EXPECT_FALSE(Contains(visitor.Get(shop).body, "Item1"));
  EXPECT_TRUE(
      Contains(site_->PostForm(visitor, shop, shop + "?action=add", {{"id", "1"}}).body, "This item does not exist."));
  EXPECT_EQ(site_->PostForm(visitor, shop, shop + "?action=add", {{"id", "2"}}).status, 303);
  EXPECT_EQ(site_->PhpLintFailures(), "");
}

// With Single Framed Table open, opening a drop-down box closes the others
// of the page, on the list and on the categories page; without it each box
// opens and closes on its own.
TEST_F(ShopLayout, SingleFramedTableOpenKeepsOneDropDownBoxOpen) {
  for (const std::string& path : {PagePath(630), PagePath(630) + "?category=Seats"}) {
    const std::string page = site_->Visitor().Get(path).body;
    ASSERT_TRUE(Contains(page, "ToggleBody(")) << page;
    EXPECT_FALSE(Contains(page, "tog=0;"));
    EXPECT_EQ(OpenBoxesAfterClick(path),
              "open: 1 of " + std::string(path.ends_with("Seats") ? "6" : "12") + ", the clicked one;")
        << path;
  }
  for (const std::string& path : {PagePath(620), PagePath(620) + "?category=Seats"}) {
    EXPECT_TRUE(Contains(site_->Visitor().Get(path).body, "tog=0;"));
    const std::string all = path.ends_with("Seats") ? "6" : "12";
    EXPECT_EQ(OpenBoxesAfterClick(path), "open: " + all + " of " + all + ", the clicked one;") << path;
  }
}

}  // namespace
}  // namespace vlm
