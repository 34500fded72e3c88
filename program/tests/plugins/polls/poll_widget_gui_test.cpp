// Widgets ▸ Poll in the running program. On a MySQL site it is the HTML
// poll: the title and three answers typed into the Poll dialog, OK, a build;
// served by PHP's built-in server, a vote posted as the page's script posts
// it is counted once and the results show it. Elsewhere it is the Flash
// poll, drawn in the page with its own picture, whose built object holds the
// HTML poll for browsers without Flash.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "plugins/gui/polls/flash_poll_dialog.h"
#include "plugins/gui/polls/html_poll_dialog.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Both tests run the program on a staged project and then look at what the build left in web/. The
// work inside the program sits in options.afterFirstShowing, which picks the page, answers the
// dialog, builds and closes the window last; the checks on the built files follow once RunVellomar
// has returned. The JSON helpers serve the first test, which goes on to vote over HTTP. A body
// that is not JSON gives an empty object, so its lookups yield defaults.
QJsonObject Json(const std::string& body) { return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object(); }

// The answer number counts from 0. A votes value that is missing or not a JSON number reads as -1,
// so it cannot pass for a count of zero.
int VotesOf(const QJsonObject& poll, int answer) {
  return poll["answers"].toArray()[answer].toObject()["votes"].toInt(-1);
}

TEST(PollWidgetGui, APollFromTheWidgetsMenuCountsAVisitorsVote) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins");
  const std::string project = program.App() + "data/demo/";
  // Written before the program starts. The leading line break keeps the setting on a line of its
  // own even if web.ini ends without one.
  SaveTextFile(project + "web.ini", LoadTextFile(project + "web.ini") + "\r\nMYSQL_ENABLED=TRUE\r\n");
  std::string tag;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    testing::ModalResponder responder;
    // The reply is queued before the action is triggered, since trigger() does not return while
    // the modal dialog is open. An ASSERT in here leaves only this handler; tag then stays empty,
    // which the check after trigger() reports.
    responder.Then([&](QWidget* opened) {
      auto* dialog = qobject_cast<Tfrm_pollhtml*>(opened);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->ed_submit->text(), "Submit");
      // The angle brackets here and the quotes in the second answer must come back unchanged in
      // poll.php's JSON, so escaping that is lost or done twice shows up.
      dialog->ed_polltitle->setText("Favourite <wheel>");
      dialog->memo_items->setPlainText("Front\nBack \"rear\"\nSpare");
      dialog->btn_applyitems->click();
      tag = dialog->GetSettings(true);
      dialog->btn_Ok->click();
    });
    window.findChild<QAction*>("actWidget_poll")->trigger();
    EXPECT_FALSE(tag.empty()) << "the dialog opened";
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const std::string web = project + "web/";
  const std::string html = LoadTextFile(web + "index.html");
  EXPECT_TRUE(Contains(html, "<div id=\"poll_1000\" class=\"poll_1000\"")) << html;
  EXPECT_TRUE(Contains(html, "$(\"#poll_1000\").poll({id:\"1000\",root:1});")) << html;
  EXPECT_FALSE(Contains(html, "not available yet"));
  // tidy exits with 1 for warnings and 2 for errors, so warnings are let through.
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + web + "index.html'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  ASSERT_TRUE(std::filesystem::exists(web + "vlm_data/poll.php"));
  // php -l parses the script without running it, so a syntax error fails here and not as an odd
  // reply to a request.
  EXPECT_EQ(testing::RunCommand("php -l '" + web + "vlm_data/poll.php'").exitCode, 0);

  testing::PhpServer server(web);
  testing::SiteBrowser visitor(server.Url(""), program.root.path() + "jar");
  const QJsonObject poll = Json(visitor.Get("/vlm_data/poll.php?poll=1000").body);
  EXPECT_EQ(poll["title"].toString(), "Favourite <wheel>");
  ASSERT_EQ(poll["answers"].toArray().size(), 3);
  EXPECT_EQ(poll["answers"].toArray()[1].toObject()["text"].toString(), "Back \"rear\"");
  const std::string token = poll["csrf"].toString().toStdString();
  ASSERT_FALSE(token.empty());

  // Answer 1 is the second line, Back "rear". Were this refused post counted all the same, the
  // valid one after it would give 2 votes instead of 1.
  EXPECT_EQ(visitor.Post("/vlm_data/poll.php", {{"poll", "1000"}, {"answer", "1"}}).status, 403) << "no form token";
  QJsonObject result =
      Json(visitor.Post("/vlm_data/poll.php", {{"poll", "1000"}, {"answer", "1"}, {"csrf", token}}).body);
  EXPECT_TRUE(result["voted"].toBool());
  EXPECT_EQ(VotesOf(result, 1), 1);
  result = Json(visitor.Post("/vlm_data/poll.php", {{"poll", "1000"}, {"answer", "1"}, {"csrf", token}}).body);
  EXPECT_EQ(VotesOf(result, 1), 1) << "one vote per visitor";
  // A jar of its own makes this a different visitor, who has not voted: the 1 it reads must come
  // from what the server keeps, not from the first visitor's session.
  testing::SiteBrowser other(server.Url(""), program.root.path() + "jar2");
  EXPECT_EQ(VotesOf(Json(other.Get("/vlm_data/poll.php?poll=1000").body), 1), 1) << "the results show the vote";
}

TEST(PollWidgetGui, WithoutMySqlTheWidgetsMenuGivesTheFlashPollWithItsHtmlPollInside) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins");
  const std::string project = program.App() + "data/demo/";
  std::string tag;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    testing::ModalResponder responder;
    // No MYSQL_ENABLED line is added in this test, so the same action must open Tfrm_poll; if the
    // cast fails, the message names the window that came instead.
    responder.Then([&](QWidget* opened) {
      auto* dialog = qobject_cast<Tfrm_poll*>(opened);
      ASSERT_NE(dialog, nullptr) << opened->windowTitle().toStdString();
      dialog->ed_header->setText("Favourite wheel");
      dialog->memo_items->setPlainText("Front\nBack");
      dialog->btn_applyitems->click();
      tag = dialog->GetSettings(false);
      dialog->btn_Ok->click();
    });
    window.findChild<QAction*>("actWidget_poll")->trigger();
    EXPECT_TRUE(tag.starts_with("%POLL&")) << tag;
    // The page editor draws it with the Flash poll's own picture.
    const richdoc::Document& page = MainPageEditor()->Editor().document();
    const auto placeholder = std::find_if(page.items().begin(), page.items().end(),
                                          [](const richdoc::Item& item) { return item.tag.starts_with("%POLL&"); });
    // Asserted before use, as are the graphic's contents below: neither the end iterator nor an
    // empty optional may be dereferenced.
    ASSERT_NE(placeholder, page.items().end());
    ASSERT_TRUE(placeholder->graphic.has_value());
    // Compared byte for byte, so a picture that was scaled or encoded again would fail.
    EXPECT_EQ(placeholder->graphic->bytes, LoadBinaryFile(std::string(VLM_SHIPPED_FOLDER) + "plugins/poll.png"));
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const std::string html = LoadTextFile(project + "web/index.html");
  const size_t object = html.find("<object type=\"application/x-shockwave-flash\"");
  ASSERT_NE(object, std::string::npos) << html;
  // The search starts at the object, so a poll earlier in the page is not taken. If none follows,
  // fallback is npos, the largest size_t, and the comparison fails.
  const size_t fallback = html.find("<div id=\"poll_", object);
  EXPECT_LT(fallback, html.find("</object>", object)) << "the HTML poll stands inside the object";
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + project + "web/index.html'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

}  // namespace
}  // namespace vlm
