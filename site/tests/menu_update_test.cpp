// Menu regeneration now or held back, and a page's own frame in the
// page-HTML window.
#include <gtest/gtest.h>

#include "foundation/testing/fakes.h"
#include "site/core/tree/menu_update.h"
#include "site/core/pages/page_frames.h"
#include "site/core/ports/page_services.h"
#include "site/core/ports/page_view_port.h"
#include "site/tests/page_operations_site.h"
#include "site/tests/shop_site.h"

namespace vlm {
namespace {

// Generation services installed for one test.
struct RecordingGeneration {
  // Order matters: the scope installs the recorder and so comes after it. Members are destroyed in
  // reverse, which restores the earlier services while the recorder still exists.
  testing::RecordingGeneration recorder;
  ScopedPort<PageGenerationServices> scope{setPageGenerationServices, recorder};
  std::vector<std::string>& rebuilt = recorder.menus;
};

// Stands in for the page window: it counts requests to show the waiting menus and keeps a copy of
// each frame in call order. It is installed from construction to destruction.
class RecordingView final : public PageViewPort {
 public:
  RecordingView() { previous_ = setPageViewPort(this); }
  ~RecordingView() override { setPageViewPort(previous_); }
  void ShowPendingMenuUpdates() override { ++pendingShown; }
  void LoadPageFrame(const PageFrameText& frame) override { frames.push_back(frame); }
  int pendingShown = 0;
  std::vector<PageFrameText> frames;

 private:
  PageViewPort* previous_;
};

TEST(RequestMenuUpdate, NowOrHeldBack) {
  const struct {
    const char* name;
    int buildTime;
    bool shift;
    const char* pending;
    int answer;  // to the question, 0 when none is expected
    bool rebuilt;
    const char* pendingAfter;
    bool panel;
  } cases[] = {
      {"quick", 3, false, "", 0, true, "", false},
      {"others wait", 1, false, "Deutsch|", 0, false, "Deutsch|English|", false},
      {"already waiting", 1, false, "English|Deutsch|", 0, false, "English|Deutsch|", false},
      {"slow, user waits", 9, false, "", mrYes, false, "English|", true},
      {"slow, user does not wait", 9, false, "", mrNo, true, "", false},
      {"shift held", 1, true, "", mrYes, false, "English|", true},
  };
  for (const auto& c : cases) {
    testing::SettingsSandbox sandbox;
    auto settings = sandbox.Open();
    settings->MENUBUILD_TIME = c.buildTime;
    settings->MENUBUILD_PENDING = c.pending;
    testing::FakeKeys keys;
    keys.Hold(VK_SHIFT, c.shift);
    // In rows with answer 0 no question is expected, and the count of asked prompts below verifies
    // that.
    testing::ScriptedPrompter prompter({c.answer});
    RecordingGeneration generation;
    RecordingView view;

    RequestMenuUpdate("English", *settings, true, false);

    EXPECT_EQ(prompter.asked.size(), c.answer ? 1u : 0u) << c.name;
    EXPECT_EQ(generation.rebuilt.size(), c.rebuilt ? 1u : 0u) << c.name;
    EXPECT_EQ(settings->MENUBUILD_PENDING, c.pendingAfter) << c.name;
    EXPECT_EQ(view.pendingShown, c.panel ? 1 : 0) << c.name;
  }
}

TEST(RewriteSitemapIni, DeletesTheSitemapAndRebuildsTheLanguage) {
  testing::SettingsSandbox sandbox;
  auto settings = sandbox.Open();
  sandbox.root.Write("app/data/Site/sitemap.ini", "x");
  RecordingGeneration generation;
  // The sitemap file is removed as a whole, but only the language passed in is generated again.
  RewriteSitemapIni("Deutsch", *settings);
  EXPECT_FALSE(sandbox.root.Exists("app/data/Site/sitemap.ini"));
  EXPECT_EQ(generation.rebuilt, std::vector<std::string>{"Deutsch"});
}

TEST(PageFrames, TheCustomFrameWinsOverTheTemplates) {
  testing::ShopSite site{"", "pages"};
  site.sandbox.root.Write("app/data/Site/template/noframes.html", "<template/>");
  // The page id is part of the file name, so this frame belongs to page 24 alone and page 23 falls
  // back to the shared template.
  site.sandbox.root.Write("app/data/Site/template_user/noframes24.html", "<own/>");
  Dataset& page = site.Page(24);
  page.Edit();
  // Only the text between the css tags reaches the view; the x and y around them must disappear.
  page.FieldByName("W_PAGECSS").SetString("x<css>body{}</css>y");
  page.FieldByName("W_MOBILECSS").SetString("<css>p{}</css>");
  page.Post();
  RecordingView view;

  LoadCustomPageTemplate(24, page, *site.settings);
  LoadCustomPageTemplate(23, site.Page(23), *site.settings);
  // Page 24 has a frame of its own, but not a mobile one. The mobile load therefore shows the
  // general notice, while its styles still come from W_MOBILECSS.
  LoadCustomMobileTemplate(24, site.Page(24), *site.settings);

  ASSERT_EQ(view.frames.size(), 3u);
  // The loaded text ends in a line break that the file on disk does not have.
  EXPECT_EQ(view.frames[0].html, "<own/>\r\n");
  EXPECT_EQ(view.frames[0].notice, "Custom Page Template Loaded!");
  EXPECT_EQ(view.frames[0].css, "body{}");
  EXPECT_EQ(view.frames[1].html, "<template/>\r\n");
  EXPECT_EQ(view.frames[1].notice, "Advanced Users Only!");
  EXPECT_EQ(view.frames[1].pageId, 23);
  EXPECT_TRUE(view.frames[2].mobile);
  EXPECT_EQ(view.frames[2].css, "p{}");
  EXPECT_EQ(view.frames[2].notice, "Advanced Users Only!");
}

}  // namespace
}  // namespace vlm
