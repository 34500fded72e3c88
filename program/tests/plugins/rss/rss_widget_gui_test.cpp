// An RSS reader inserted with Widgets ▸ RSS Parser in the running program:
// the feed address typed into its dialog, OK, a build; served by PHP's
// built-in server, the page's script and a PHP page's include both show the
// fixture feed's entries, and the site's reader fetches no address the build
// did not list. The page view shows the PHP form as the script form. Internal
// Feed opens the link picker on the site's feed pages.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/rss/rss_widget.h"
#include "plugins/gui/rss/rss_dialog.h"
#include "properties/gui/link_picker/internal_link_picker.h"
#include "site/gui/page_tree_view.h"
#include "shell/core/pageview/page_view_services.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Two PHP servers take part: one hands out this fixture feed and logs its requests, the other
// serves the built web folder. The feed server starts first, because its address is what gets
// typed into the dialog. The dialog's settings leave the program in tag, from which the PHP form
// is generated twice, once for the page view and once for a page written after the build. The
// script form is read from the built index.html, and both forms are then requested as a visitor
// would.
constexpr const char* kFeed =
    "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Wheel news</title><link>http://example.test/</link>"
    "<item><title>New &lt;b&gt;tyres</title><link>javascript:alert(1)</link><description>Round &amp; black"
    "</description></item><item><title>Spoke report</title><link>http://example.test/spokes</link>"
    "<description>Thirty-two</description></item></channel></rss>";

// Serves the fixture feed and notes every address asked of it.
constexpr const char* kFeedRouter =
    "<?php file_put_contents(__DIR__ . '/asked.txt', $_SERVER['REQUEST_URI'] . \"\\n\", FILE_APPEND);"
    "header('Content-Type: application/rss+xml'); readfile(__DIR__ . '/feed.xml');";

TEST(RssWidgetGui, AFeedReaderShowsTheFeedsEntriesAndFetchesNothingElse) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins");
  const std::string project = program.App() + "data/demo/";
  testing::TempFolder feedSite;
  feedSite.Write("feed.xml", kFeed);
  const std::string router = feedSite.Write("router.php", kFeedRouter);
  // Given a router script, PHP's built-in server runs it for each request whatever the path, so
  // /other.xml would get the same feed as /feed.xml. The last checks depend on that.
  testing::PhpServer feeds(feedSite.path(), router);
  const std::string feedUrl = feeds.Url("/feed.xml");
  std::string tag, browseForm;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    testing::ModalResponder responder;
    responder.Then([&](QWidget* opened) {
      auto* dialog = qobject_cast<Tfrm_rss*>(opened);
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(dialog->ed_feedid->text().startsWith("rss_")) << "a new widget takes an id";
      // Internal Feed offers the site's feed pages only; the sample has none.
      const QString before = dialog->ed_feed_url->text();
      // A second responder is needed because the picker opens while the outer handler is still
      // running; it must be in place before btn_internalfeed is clicked, as that click returns
      // only when the picker has closed.
      testing::ModalResponder picking;
      picking.Then([](QWidget* shown) {
        auto* picker = qobject_cast<props::Tdl_IntHyperlink*>(shown);
        ASSERT_NE(picker, nullptr) << shown->metaObject()->className();
        EXPECT_TRUE(picker->state.FeedMode);
        PageTreeNode* index = MainWebTree()->FindNodeById(testing::kSampleIndexPageId);
        ASSERT_NE(index, nullptr);
        // The index page is an ordinary page, so the filter has to turn it down in feed mode.
        EXPECT_FALSE(picker->TreeFields_url->pickFilter(index));
        testing::ClickButton(shown, "SpeedButton1");
      });
      dialog->btn_internalfeed->click();
      EXPECT_TRUE(picking.Done());
      EXPECT_EQ(dialog->ed_feed_url->text(), before) << "nothing picked, nothing changed";
      dialog->ed_feed_url->setText(QString::fromStdString(feedUrl));
      // Read while the dialog is still open, after the address is set, so tag carries feedUrl.
      tag = dialog->GetPluginParam(true);
      dialog->btn_Ok->click();
    });
    window.findChild<QAction*>("actWidget_rss")->trigger();
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    // A page one folder below the root, so the reader's address must climb with ../ where
    // index.html uses plain extdocs/.
    const RssPlace php{.pageFile = "news.php", .folder = "docs/", .charsetName = "UTF-8"};
    browseForm = pageViewServices().RssPhpToScript(GenerateRssPlugin(tag, php).html);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_FALSE(tag.empty()) << "the dialog opened";
  EXPECT_TRUE(browseForm.starts_with("<script type=\"text/javascript\" src=\"../extdocs/rssReader.php?action=true"))
      << browseForm;

  const std::string web = project + "web/";
  const std::string html = LoadTextFile(web + "index.html");
  // Takes the query string of the script's address, up to the closing quote. An empty result means
  // the build wrote no reader script, and the test stops there.
  const std::string source = ExtractBetween(html, "src=\"extdocs/rssReader.php?", "\"");
  ASSERT_FALSE(source.empty()) << html;
  EXPECT_FALSE(Contains(html, "not available yet"));
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + web + "index.html'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;

  // A PHP page of the site with the widget's PHP form.
  const RssPlace php{.pageFile = "news.php", .folder = "docs/", .charsetName = "UTF-8"};
  // The folder and file name match the RssPlace above, since the generated form is made for a page
  // at that place.
  std::filesystem::create_directories(web + "docs");
  SaveTextFile(web + "docs/news.php", "<html><body>" + GenerateRssPlugin(tag, php).html + "</body></html>");
  testing::PhpServer site(web);
  testing::SiteBrowser visitor(site.Url(""), program.root.path() + "jar");
  // The query comes from an HTML attribute, where & is written as &amp;. A browser would decode
  // it; here it is done by hand, so a=1&amp;b=2 is sent as a=1&b=2.
  const std::string script = visitor.Get("/extdocs/rssReader.php?" + ReplaceAll(source, "&amp;", "&")).body;
  const std::string page = visitor.Get("/docs/news.php").body;
  for (const std::string& shown : {script, page}) {
    EXPECT_TRUE(Contains(shown, "Spoke report")) << shown;
    EXPECT_TRUE(Contains(shown, "tyres")) << shown;
    // The first entry's title decodes to a <b> tag and its link is a javascript: address. The word
    // tyres must survive while the tag and the link do not, in both forms.
    EXPECT_FALSE(Contains(shown, "<b>tyres") || Contains(shown, "javascript:alert")) << shown;
  }
  const std::string other = visitor.Get("/extdocs/rssReader.php?url=" + feeds.Url("/other.xml")).body;
  EXPECT_FALSE(Contains(other, "Spoke report")) << other;
  // The missing text alone would not tell a refused address from one fetched and then not shown.
  // The feed server's log settles it, and it exists by now because the two requests above made the
  // reader fetch the feed.
  EXPECT_FALSE(Contains(LoadTextFile(feedSite.path() + "/asked.txt"), "other.xml")) << "nothing fetched";
}

}  // namespace
}  // namespace vlm
