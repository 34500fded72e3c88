// The mobile pages of the fixture site: the mobile editor's bodies in
// tempmobile/ set into the template's mobile page, next to the desktop pages.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/mobile/mobile_pages.h"
#include "generation_site.h"
#include "platform/dataset/dataset.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// A complete document, as the editor saves it: only the inside of its body and the attributes of
// its body tag are looked for in the results. The picture path climbs one level, which suits a
// page in documents/ but not one in the root.
constexpr const char* kBody =
    "<!DOCTYPE html>\r\n<html><head><title>x</title></head><body class=\"own\">\r\n<p>Mobile words</p>"
    "<img src=\"../images/a.png\">\r\n</body></html>";

// Each test changes settings or files first and then calls Render, which reads them afresh; the
// results are checked as files in web/.
class MobilePages : public testing::GenerationSite {
 protected:
  void SetUp() override {
    GenerationSite::SetUp();
    Settings().MOBILE_V20 = true;
    Put("tempmobile/documents/i_my_page.html", kBody);
    // The footer's source is a page of its own. Only the part between its page markers may reach
    // the other pages, which is why the footer expected below holds the paragraph and no second
    // html or body tag.
    Put("web/documents/i_22.html", "<html><body><!--page--><p>Footer words</p><!--/page--></body></html>");
  }
  void Put(const std::string& relative, const std::string& text) {
    // The project path begins with the sandbox's root path, while the sandbox writes relative to
    // that root, so the common prefix is cut off before the name is joined on.
    box.root.Write(project.substr(box.root.path().size()) + relative, text);
  }
  void Render() {
    // A new engine is built for each call, so a second Render in the same test starts from the
    // current settings and not from what the first one left in its engine.
    TWebTemplate engine(Settings(), dm().tabWeb_clone, project);
    RenderMobilePages(engine, false);
  }
  std::string Web(const std::string& name) const { return project + "web/" + name; }
  static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(MobilePages, APageInAFolderGetsTheTemplateTheFooterAndTheHomeLink) {
  Render();
  const std::string page = LoadTextFile(Web("documents/i_my_page.html"));
  // For a page in a folder the root flag is 0 and the home link climbs one level. The id 25 shows
  // that the file name was matched to its record in the page table.
  EXPECT_TRUE(Holds(page, "data-root=\"0\" data-lang=\"1\" data-id=\"25\"><a href=\"../index_mobile.html\">")) << page;
  EXPECT_TRUE(Holds(page, "<p>Mobile words</p>"));
  EXPECT_TRUE(Holds(page, "<div class=\"i_footer\"><p>Footer words</p></div>"));
  EXPECT_TRUE(Holds(page, "<body class=\"mobile\" class=\"own\">"));
  EXPECT_TRUE(Holds(page, "src=\"../images/a.png\""));
  // A placeholder still in the page would mean that the template was written out without that part
  // being filled in.
  EXPECT_FALSE(Holds(page, "%BODY%"));
  EXPECT_FALSE(Holds(page, "%HOME%"));
}

TEST_F(MobilePages, ARootPageLinksHomeWithoutGoingUp) {
  Put("tempmobile/i_i.html", kBody);  // the intro page lives in the site root
  Render();
  ASSERT_TRUE(std::filesystem::exists(Web("i_i.html")));
  const std::string page = LoadTextFile(Web("i_i.html"));
  EXPECT_TRUE(Holds(page, "data-root=\"1\"")) << page;
  EXPECT_TRUE(Holds(page, "<a href=\"index_mobile.html\">"));
  // The body written above holds a picture path starting with two dots, so this fails unless that
  // path is shortened too, not just the home link.
  EXPECT_FALSE(Holds(page, "\"../")) << page;
}

TEST_F(MobilePages, SwitchedOffPagesAndBodiesWithoutFooterMarker) {
  // The body of this page still lies in tempmobile/ from SetUp, so the missing result comes from
  // the switch in the record and not from a missing source.
  EditPage(25, {{"W_MOBILEON", Value(false)}});
  Put("tempmobile/documents/i_my_page_1.html",
      "<!DOCTYPE html><html><head></head><body>%NOPAGEFOOTER%<p>Own</p></body></html>");
  Render();
  EXPECT_FALSE(std::filesystem::exists(Web("documents/i_my_page.html")));
  const std::string page = LoadTextFile(Web("documents/i_my_page_1.html"));
  // The marker in the body empties the footer but keeps its div, and is itself taken out of the
  // text.
  EXPECT_TRUE(Holds(page, "<div class=\"i_footer\"></div>")) << page;
  EXPECT_FALSE(Holds(page, "NOPAGEFOOTER"));
  EXPECT_FALSE(Holds(page, "Footer words"));
}

TEST_F(MobilePages, AnUnchangedPageKeepsItsFile) {
  Render();
  struct stat before {
  }, after{};
  ASSERT_EQ(stat(Web("documents/i_my_page.html").c_str(), &before), 0);
  Render();
  ASSERT_EQ(stat(Web("documents/i_my_page.html").c_str(), &after), 0);
  // The two values catch different kinds of rewriting: a new inode shows that the file was
  // replaced by another, a new modification time that it was written in place.
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

TEST_F(MobilePages, APageThatCannotBeWrittenIsNamedAndTriedNextBuild) {
  // A folder standing under the page's own name makes the write fail whatever rights the test runs
  // with.
  std::filesystem::create_directories(Web("documents/i_my_page.html"));
  testing::RecordingSink sink;
  testing::FakeClock clock;
  // Cleared first, so that finding it set at the end can only come from the failed write, which
  // asks for another attempt at the next build.
  Settings().MOBILENEEDFB = false;
  Render();
  EXPECT_TRUE(sink.Contains("i_my_page.html"));
  // Exactly one pause of 500 was asked for. The fake clock notes it, so the test does not really
  // wait.
  EXPECT_EQ(clock.sleeps, std::vector<int>{500});
  EXPECT_TRUE(Settings().MOBILENEEDFB);
}

}  // namespace
}  // namespace vlm
