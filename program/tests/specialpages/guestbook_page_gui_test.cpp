// A guestbook page added with "New Page" in the running program and built:
// served by PHP's built-in server, a visitor's entry shows inside the site's
// template, and a post without the form's token stores nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>

#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/site/dialogs/new_page_steps.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// The page is added and built inside the running program, and its address is kept in script for
// the part that follows. One visitor then sends two posts to the served page, first without a
// token and then with one, and each time the page is fetched again to see what was stored.
TEST(GuestbookPageGui, AGuestbookAddedWithNewPageTakesEntriesOnTheBuiltSite) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string web = program.App() + "data/demo/web/";
  std::string script;  // the guestbook's address on the site

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    testing::AddPageWithNewPage(window, "Guestbook", "Riders' book");
    Dataset& pages = dm().tabWeb;
    // The address below is worked out from the dataset's current record, so another current page
    // would give another page's address.
    ASSERT_EQ(pages.FieldByName("W_PAGETYPE").AsInteger(), 144) << "the new page is current";
    // Folder and file name together are relative to the web folder, so the same string finds the
    // file on disk and, after a slash, the page on the server.
    script = GetPageScriptFolder(pages, true) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  ASSERT_TRUE(std::filesystem::exists(web + script)) << script;
  testing::PhpServer server(web);
  testing::SiteBrowser visitor(server.Url(""), program.root.path() + "jar");
  const std::string page = "/" + script;
  const std::string action = page + "?action=post";

  // This post has to come first: the page fetched after it both proves that the entry was dropped
  // and supplies the token for the valid post.
  visitor.Post(action, {{"name", "Mallory"}, {"email", "m@example.com"}, {"content", "Forged entry"}});
  const std::string form = visitor.Get(page).body;
  EXPECT_FALSE(Contains(form, "Forged entry")) << "no token, nothing stored";

  const testing::HttpAnswer posted = visitor.Post(action, {{"name", "Ann"},
                                                           {"email", "ann@example.com"},
                                                           {"content", "Fine wheels and kind people"},
                                                           {"csrf", testing::CsrfTokenIn(form)}});
  EXPECT_EQ(posted.status, 200);
  // Fetched anew, so the entry must come from what the guestbook stored and not from the answer to
  // the post.
  const std::string shown = visitor.Get(page).body;
  EXPECT_TRUE(Contains(shown, "Fine wheels and kind people")) << shown;
  EXPECT_TRUE(Contains(shown, "Tell us how you liked our site.")) << "the guestbook layout's text";
  EXPECT_TRUE(Contains(shown, "Repairs")) << "the template's menu";
  EXPECT_TRUE(Contains(shown, "class=\"page-footer\"")) << "the template's footer";
  // A second opening tag would mean that the guestbook put out a whole document of its own inside
  // the template.
  EXPECT_EQ(shown.find("<html"), shown.rfind("<html")) << "one document";
  // Tidy is given a file here, so the served answer is written to disk first. Its exit code 1
  // stands for warnings only and is let through.
  const std::string answer = program.root.Write("answer.html", shown);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + answer + "'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

}  // namespace
}  // namespace vlm
