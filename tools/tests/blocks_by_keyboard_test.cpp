// The sliding layout blocks and the drop-down widget as a visitor meets them
// on the served sample site, driven by the keyboard alone in headless
// Chromium: every tab and accordion part opens, the slide bar moves, the
// drop-down changes without leaving the page, and no script fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "commands/core/blocks/block_inserts.h"
#include "document/core/vdoc.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/testing/chromium_page_script.h"
#include "plugins/core/widgets/dropdown_settings.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Replaces what the block picker put in the cell with one text. The clear comes first because
// Append adds to the items already there, and the pages' texts are later compared exactly. Row and
// col count from zero and must name an existing cell, since its document is dereferenced
// unchecked.
void Fill(richdoc::Table& table, int row, int col, const std::string& text) {
  richdoc::Document& cell = *table.cell(row, col).document;
  cell.items().clear();
  cell.Append(richdoc::TextItem(text));
}

// One block of each sliding kind as the block pickers insert it, with a text
// in every part, and a drop-down widget, as the page stores them.
std::string BlockElements() {
  // One style sheet is shared by the page and by each block made below, so the blocks' items and
  // the page they are appended to refer to the same styles.
  auto styles = std::make_shared<richdoc::StyleSheet>();
  richdoc::Document page(styles);
  BlockPlace place;
  place.editorWidth = 840;

  // Only row 1 is filled, one column per tab page. The heads keep the labels the picker gave them,
  // which is why the keyboard test expects "tab 1" to "tab 3" there.
  richdoc::Item tabs = MakeTabsBlock(3, place, styles);
  for (int c = 0; c < 3; ++c) Fill(*tabs.table, 1, c, "Tab page " + std::to_string(c + 1));
  page.Append(std::move(tabs));

  // Here the parts run down the rows: the page texts go into column 0, and the tabs' own labels
  // are again left as inserted.
  richdoc::Item side = MakeVTabsBlock(3, place, styles);
  for (int r = 0; r < 3; ++r) Fill(*side.table, r, 0, "Side page " + std::to_string(r + 1));
  page.Append(std::move(side));

  // Heads and parts alternate along row 1, so six columns make three pairs: c = 0, 2, 4 gives Head
  // 1 to Head 3, each with its part in the column to its right.
  richdoc::Item wide = MakeAccordionBlock(6, 1, place, styles);
  for (int c = 0; c < 6; c += 2) {
    Fill(*wide.table, 1, c, "Head " + std::to_string(c / 2 + 1));
    Fill(*wide.table, 1, c + 1, "Part " + std::to_string(c / 2 + 1));
  }
  page.Append(std::move(wide));

  // The list's properties dialog turns it into an accordion: odd rows open the even ones.
  richdoc::Item list = MakeListBlock(4, place, styles);
  // The switch is a plain text replacement in the stored tag. If the tag no longer held
  // "accordion=false", nothing would change here, and the keyboard test would miss its "list"
  // lines.
  list.tag = ReplaceAll(list.tag, "accordion=false", "accordion=TRUE");
  // Integer division numbers the pairs: rows 0 and 1 become Question 1 and Answer 1, rows 2 and 3
  // become Question 2 and Answer 2.
  for (int r = 0; r < 4; ++r)
    Fill(*list.table, r, 0, (r % 2 == 0 ? "Question " : "Answer ") + std::to_string(r / 2 + 1));
  page.Append(std::move(list));

  richdoc::Item slides = MakeScrollerBlock(4, place, styles);
  for (int c = 0; c < 4; ++c) Fill(*slides.table, 1, c, "Slide " + std::to_string(c + 1));
  page.Append(std::move(slides));

  const std::string stored = richdoc::SaveVdoc(page);
  // The site wants only the elements, not a whole document. The search for '>' starts at "<vdoc"
  // so that a '>' standing earlier, as in an XML declaration, is not taken for the end of the root
  // tag.
  const size_t start = stored.find('>', stored.find("<vdoc")) + 1;
  DropDownSettings menu;
  menu.items = {{"Pick a page", ""}, {"Guide", "../en/guide.html"}, {"Help", "../en/help.html"}};
  // The drop-down's tag is encoded because it is put inside a quoted attribute, where a bare quote
  // or angle bracket would break the element.
  return stored.substr(start, stored.rfind("</vdoc>") - start) + "<picture para=\"1\" tag=\"" +
         HtmlEncode(DropDownTag(menu)) + "\" name=\"dropdown.gif\"/>\n";
}

// One site is built and served for the whole suite and shared by its tests, which only read it.
// What a test changes, such as an opened tab, lives in its own page load.
class PhpServedBlocks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    site_ = new testing::BackEndSite({{.id = 900,
                                       .type = page_type::kNormal,
                                       .name = "Blocks",
                                       .text = {"Blocks below"},
                                       .elements = BlockElements()}});
    // The slide bar's picker puts the arrows' picture into the site with the block.
    fs::create_directories(site_->Web("extimages"));
    // The picture has to be in place before Build and Serve. copy_file throws if the source is
    // missing, which fails the suite at this point.
    fs::copy_file(std::string(VLM_SOURCE_DIR) + "program-folder/presets/media/nav.gif",
                  site_->Web("extimages/nav.gif"));
    // Build answers with an empty string on success and otherwise with the reason, which is
    // printed; the site is then not served.
    const std::string failure = site_->Build();
    ASSERT_EQ(failure, "") << failure;
    site_->Serve();
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }

  // The built page of the blocks, relative to the site's root.
  static std::string BlocksPage() {
    // The page is found by its text instead of an assumed file name. The first match wins and the
    // folder order is unspecified, so "Blocks below" must stay on one page only. A file en/x.html
    // under the web root would give "/en/x.html".
    for (const auto& entry : fs::recursive_directory_iterator(site_->Web())) {
      if (entry.path().extension() != ".html") continue;
      if (testing::ReadFileBytes(entry.path().string()).find("Blocks below") != std::string::npos)
        return "/" + fs::relative(entry.path(), site_->Web()).string();
    }
    return {};
  }

  static testing::BackEndSite* site_;
};

testing::BackEndSite* PhpServedBlocks::site_ = nullptr;

// Tabs until the focus is on an element Test accepts.
constexpr const char* kTabTo = R"js(
const tabTo = async (test, what) => {
  for (let n = 0; n < 300 && !(document.activeElement && test(document.activeElement)); n++) await press("Tab");
  if (!test(document.activeElement)) throw new Error("the Tab key never reached " + what);
};
const shown = (element) => element && element.getClientRects().length > 0 && getComputedStyle(element).visibility != "hidden";
const report = [];
)js";

TEST_F(PhpServedBlocks, KeyboardAloneOpensEveryTabAndAccordionPart) {
  const std::string page = BlocksPage();
  ASSERT_FALSE(page.empty());
  // The wait for six tabs covers both lists, three each. Tab enters a list and the arrows move
  // within it, down for a vertical one. The wide accordion's heads are opened by Enter and Space
  // in turn, so both keys are covered, while each list toggle is reached by Tab.
  const testing::PageScriptRun run = testing::RunPageScript(site_->Url(page), std::string(kTabTo) + R"js(
await waitFor(() => document.querySelectorAll("[role=tab]").length >= 6, "the tabs to start");
for (const list of document.querySelectorAll("[role=tablist]")) {
  const vertical = list.getAttribute("aria-orientation") == "vertical";
  await tabTo((e) => list.contains(e) && e.getAttribute("role") == "tab", "a tab list");
  const tabs = [...list.querySelectorAll("[role=tab]")];
  for (let n = 0; n < tabs.length; n++) {
    if (n > 0) await press(vertical ? "ArrowDown" : "ArrowRight");
    const tab = document.activeElement;
    const panel = document.getElementById(tab.getAttribute("aria-controls"));
    report.push((vertical ? "side " : "top ") + tab.textContent.trim() + ": " + tab.getAttribute("aria-selected") +
                " " + (panel && panel.getAttribute("role")) + " " + (shown(panel) && panel.textContent.trim()));
  }
}
const heads = [...document.querySelectorAll(".horAcc [role=button]")];
await tabTo((e) => e == heads[0], "the first accordion head");
for (let n = 0; n < heads.length; n++) {
  if (n > 0) await press("ArrowRight");
  await press(n % 2 ? " " : "Enter");
  const part = document.getElementById(document.activeElement.getAttribute("aria-controls"));
  report.push("wide " + document.activeElement.textContent.trim() + ": " +
              document.activeElement.getAttribute("aria-expanded") + " " + (shown(part) && part.textContent.trim()));
}
const toggles = [...document.querySelectorAll(".verAcc [role=button]")];
for (const toggle of toggles) {
  await tabTo((e) => e == toggle, "an accordion toggle");
  await press("Enter");
  const part = document.getElementById(toggle.getAttribute("aria-controls"));
  report.push("list " + toggle.textContent.trim() + ": " + toggle.getAttribute("aria-expanded") + " " +
              (shown(part) && part.textContent.trim()));
}
return report;
)js");
  ASSERT_TRUE(run.ran) << run.output;
  // The whole report is compared, so order, state, role and visible text all count. A part that
  // stays hidden would read "false" in place of its text, as in "wide Head 2: true false".
  EXPECT_EQ(run.value,
            "[\"top tab 1: true tabpanel Tab page 1\",\"top tab 2: true tabpanel Tab page 2\","
            "\"top tab 3: true tabpanel Tab page 3\",\"side tab 1: true tabpanel Side page 1\","
            "\"side tab 2: true tabpanel Side page 2\",\"side tab 3: true tabpanel Side page 3\","
            "\"wide Head 1: true Part 1\",\"wide Head 2: true Part 2\",\"wide Head 3: true Part 3\","
            "\"list Question 1: true Answer 1\",\"list Question 2: true Answer 2\"]");
  EXPECT_EQ(run.pageErrors, "");
}

TEST_F(PhpServedBlocks, TheSlideBarMovesByKeyboard) {
  // The slide in view is the first one that is not inert. Its position is measured only once
  // jQuery's animation has ended, because a reading taken in mid-move would give an offset between
  // two slides.
  const testing::PageScriptRun run = testing::RunPageScript(site_->Url(BlocksPage()), std::string(kTabTo) + R"js(
await waitFor(() => document.querySelector("button[id$=_next]"), "the slide bar's buttons");
const next = document.querySelector("button[id$=_next]");
const strip = document.getElementById(next.id.replace(/_next$/, "_tc"));
const slides = [...strip.children];
const inView = () => slides.findIndex((slide) => !slide.inert);
const still = () => !jQuery(strip).is(":animated");
await tabTo((e) => e == next, "the slide bar's Next button");
await waitFor(still, "the slide bar to stand");
const before = inView();
await press("Enter");
await waitFor(() => inView() != before && still(), "the slide bar to move");
const windowLeft = strip.parentElement.getBoundingClientRect().left;
return {moved: inView() - before, "in the window": Math.round(slides[inView()].getBoundingClientRect().left - windowLeft)};
)js");
  ASSERT_TRUE(run.ran) << run.output;
  // One slide on, standing at the window's left edge.
  EXPECT_EQ(run.value, "{\"moved\":1,\"in the window\":0}");
  EXPECT_EQ(run.pageErrors, "");
}

// Arrow keys only choose an item; Enter in the box or the button beside it
// opens the chosen address (window.open, here recorded instead).
TEST_F(PhpServedBlocks, TheDropDownChangesWithoutLeavingThePage) {
  // window.open is replaced before any key is pressed, so addresses are collected and the page
  // stays. The list is never emptied: each report shows all openings so far, which also reveals
  // one that came too early.
  const testing::PageScriptRun run = testing::RunPageScript(site_->Url(BlocksPage()), std::string(kTabTo) + R"js(
const opened = [];
window.open = (address) => { opened.push(address); return null; };
const box = document.querySelector("select[aria-label]");
await tabTo((e) => e == box, "the drop-down");
const chosen = () => box.selectedOptions[0].textContent;
await press("ArrowDown");
report.push(box.getAttribute("aria-label") + ": " + chosen() + ", opened " + opened.length);
await press("Enter");
report.push("Enter: " + opened.join(" "));
await press("ArrowDown");
await press("Tab");
report.push(document.activeElement.textContent + " " + chosen());
await press(" ");
report.push("button: " + opened.join(" "));
return report;
)js");
  ASSERT_TRUE(run.ran) << run.output;
  // "OK Help" shows the focus on the button while the box keeps its choice. The last line holds
  // exactly two addresses, so neither the second ArrowDown nor the Tab opened anything.
  EXPECT_EQ(run.value,
            "[\"Pick a page: Guide, opened 0\",\"Enter: ../en/guide.html\",\"OK Help\","
            "\"button: ../en/guide.html ../en/help.html\"]");
  EXPECT_EQ(run.pageErrors, "");
}

}  // namespace
}  // namespace vlm
