// The page features that load a script of their own, met as a visitor meets
// them in headless Chromium: the live search of the search box and the menus
// that hide protected pages on the served sample site, and the inline and
// side zooms of pictures on a page beside the shipped jQuery. Each works by
// keyboard and without a page error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/chromium_page_script.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Checks each feature in two stages: the built HTML must link the feature's script, then a script
// run in headless Chromium presses keys and returns what it saw, compared as JSON text together
// with the page's errors. The tests of this fixture share one site, built and served once, in
// which page 96 is protected with 95 as its login page. They change nothing in the project after
// the build, so they can run in either order. The zoom test needs no server and opens a page from
// a temporary folder by its file address.
class PhpServedPageFeatures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    site_ = new testing::BackEndSite({
        {.id = 95, .type = 22, .name = "Members", .text = {"Members log in here."}},
        {.id = 96, .type = 0, .name = "Timetable", .text = {"Secret timetable"}, .isProtected = true, .loginPage = 95},
        {.id = 97, .type = 0, .name = "Finder", .text = {"%SITESEARCH(10,true,150)%"}},
        {.id = 98, .type = 0, .name = "Lighthouse", .text = {"The zeppelin keeper"}},
    });
    // The settings must be in the project before Build is called. The stream is a temporary, so it
    // is flushed and closed at the end of this statement.
    std::ofstream(site_->Project() + "web.ini", std::ios::app) << "CA_HIDDING_PROTECTED=TRUE\r\nSEARCH_LIVE=TRUE\r\n";
    const std::string failure = site_->Build();
    // A failed assertion returns from this function, so a site that did not build is never served.
    ASSERT_EQ(failure, "") << failure;
    site_->Serve();
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }
  // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite. It is static
  // because those two functions are.
  static testing::BackEndSite* site_;
};

testing::BackEndSite* PhpServedPageFeatures::site_ = nullptr;

// Only page 98 holds the words typed, so one address is expected. Setting a box's value from a
// script fires no event, hence the input event sent by hand. With one link in the list, ArrowDown
// moves the focus from the box to it and ArrowUp moves it back; Escape must hide the list.
TEST_F(PhpServedPageFeatures, LiveSearchListsThePagesFoundAndTheArrowsWalkThem) {
  const std::string page = site_->Read("en/97.html");
  ASSERT_TRUE(Contains(page, "id=\"search_box\"")) << page;
  EXPECT_TRUE(Contains(page, "extimages/scripts/live_search.js\" defer")) << page;
  const testing::PageScriptRun run = testing::RunPageScript(site_->Url("/en/97.html"), R"js(
const box = document.getElementById("search_box");
box.focus();
box.value = "zeppelin keeper";
box.dispatchEvent(new Event("input"));
await waitFor(() => document.querySelectorAll("#search_box_live a").length > 0, "the pages found");
const found = [...document.querySelectorAll("#search_box_live a")].map((a) => new URL(a.href).pathname);
const expanded = box.getAttribute("aria-expanded");
await press("ArrowDown");
const first = new URL(document.activeElement.href).pathname;
await press("ArrowUp");
const back = document.activeElement.id;
await press("Escape");
return [found, expanded, first, back, document.getElementById("search_box_live").hidden];
)js");
  ASSERT_TRUE(run.ran) << run.output;
  EXPECT_EQ(run.value, R"([["/en/98.html"],"true","/en/98.html","search_box",true])");
  EXPECT_EQ(run.pageErrors, "");
}

// The protected page's item is in the HTML for everyone, marked hidden. The server's menuaccess
// answer names the protected pages this session may open, and the script shows those items.
TEST_F(PhpServedPageFeatures, MenuShowsAProtectedPageOnlyToWhoMayOpenIt) {
  const std::string page = site_->Read("en/98.html");
  ASSERT_TRUE(Contains(page, "id=\"mi96\"") && Contains(page, "hidden")) << page;
  EXPECT_TRUE(Contains(page, "extimages/scripts/menu_access.js\" defer")) << page;
  const std::string access = "/documents/centraladmin.php?process=menuaccess";
  EXPECT_EQ(site_->Visitor().Get(access).body, "[]");
  EXPECT_EQ(site_->Administrator().Get(access).body, "[\"96\"]");

  // The browser script is a raw literal that cannot see C++ constants, so the login is put before
  // it as a line of JavaScript. The name and password go in unescaped and must hold no quote or
  // backslash.
  const std::string administrator = std::string("const administrator = {username: \"") +
                                    testing::BackEndSite::kAdminName + "\", password: \"" +
                                    testing::BackEndSite::kAdminPassword + "\"};\n";
  // An item that is still hidden proves nothing until the server has answered, so the script first
  // waits for the request to be listed and for jQuery to have none running. The login then posts
  // the csrf value read from the console's form, and updateMenu asks again without a reload. The
  // display is compared with that of item 95, so the test does not depend on the style's own
  // value.
  const testing::PageScriptRun run = testing::RunPageScript(site_->Url("/en/98.html"), administrator + R"js(
const asked = () => performance.getEntriesByType("resource").some((entry) => entry.name.includes("menuaccess"));
await waitFor(() => asked() && jQuery.active == 0, "the menu's question to be answered");
const item = document.getElementById("mi96");
const report = [item.classList.contains("hidden"), getComputedStyle(item).display];
// Logged in as the administrator, the same menu shows the page.
const console = "../documents/centraladmin.php";
const form = await (await fetch(console)).text();
const csrf = /name="csrf" value="([^"]+)"/.exec(form)[1];
await fetch(console + "?action=login", {method: "POST", body: new URLSearchParams({...administrator, csrf})});
$(".hidden").updateMenu(false);
await waitFor(() => !item.classList.contains("hidden"), "the page's item to show");
report.push(getComputedStyle(item).display == getComputedStyle(document.getElementById("mi95")).display);
return report;
)js");
  ASSERT_TRUE(run.ran) << run.output;
  // The first two values are the visitor's: the class is still there and the item is not
  // displayed. The last is the administrator's.
  EXPECT_EQ(run.value, "[true,\"none\",true]");
  EXPECT_EQ(run.pageErrors, "");
}

// A page with the two zooms as the picture properties write them, beside the
// shipped jQuery and the shipped zoom script.
TEST(PictureZooms, GrowAndMagnifyByKeyboard) {
  const testing::TempFolder work;
  const std::string shared = ::vlm::testing::BuiltProgramFolder() + "webtemplates/___shared/";
  work.Write("big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600"></svg>)");
  work.Write("small.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="150"></svg>)");
  // Deferred scripts run before DOMContentLoaded, so the zoom functions exist when the handler
  // calls them. Write returns the path that is opened below.
  const std::string page =
      work.Write("page.html", "<!DOCTYPE html><html><head><title>Zooms</title><script src=\"file://" + shared +
                                  "jquery.js\"></script>\n<script src=\"file://" + shared +
                                  "picture_zoom.js\" defer></script>\n"
                                  R"(<script>document.addEventListener("DOMContentLoaded",function(){
$(".resize").resizeImg({}); $(".xzoom").xzoom(); $(".xzoomloupe").xzoom({loupe:1});});</script></head><body>
<a href="big.svg"><img class="resize" id="grow" src="small.svg" rel="400,300,s" width="200" height="150" alt="Grow"></a>
<img class="xzoom" id="side" src="small.svg" width="200" height="150" alt="Side">
<img class="xzoomloupe" id="lens" src="small.svg" width="200" height="150" alt="Lens">
</body></html>)");
  // Enter on a focused link would normally follow it to big.svg; the check of location shows that
  // the page stayed. The views are taken in document order, the side zoom's first and the loupe's
  // second. ArrowRight must move the background of the open view, and Escape must close it.
  const testing::PageScriptRun run = testing::RunPageScript("file://" + page, R"js(
const report = [];
const grow = document.getElementById("grow");
grow.parentNode.focus();
await press("Enter");
report.push([grow.width, grow.getAttribute("src"), grow.parentNode.getAttribute("aria-expanded"), location.pathname.endsWith("page.html")]);
await press("Enter");
report.push([grow.width, grow.getAttribute("src")]);
const views = document.querySelectorAll(".xzoom-view");
for (const [id, view] of [["side", views[0]], ["lens", views[1]]]) {
  document.getElementById(id).focus();
  await waitFor(() => view.style.display == "block", "the " + id + " view");
  const before = view.style.backgroundPosition;
  await press("ArrowRight");
  report.push([id, view.style.width, before != view.style.backgroundPosition]);
  await press("Escape");
  report.push(view.style.display);
}
return report;
)js");
  ASSERT_TRUE(run.ran) << run.output;
  // The first Enter grows the picture from 200 to the 400 given in its rel and swaps in big.svg;
  // the second restores both. The side view is 200px wide, the loupe's 160px, and each ends at
  // "none".
  EXPECT_EQ(
      run.value,
      R"([[400,"big.svg","true",true],[200,"small.svg"],["side","200px",true],"none",["lens","160px",true],"none"])");
  EXPECT_EQ(run.pageErrors, "");
}

}  // namespace
}  // namespace vlm
