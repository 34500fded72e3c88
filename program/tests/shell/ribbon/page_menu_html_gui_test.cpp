// The page's menu HTML in the running program: Page Settings ▸ Page Menu HTML
// ▸ the edit button opens the mini HTML editor in the embedded browser; what
// its page posts back is stored trimmed, and a build puts it into the
// site's menus (tidy finds no error). Cancel changes nothing; the clean
// button empties the field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <filesystem>
#include <functional>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "platform/testing/command_output.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

constexpr int kPricesPage = 27;  // English, in the folder "en"

// Drives the editor dialog from inside its modal loop: waits for its page,
// then runs `script` in it, or presses Cancel when the script is empty.
class MiniEditorDriver : public QObject {
 public:
  explicit MiniEditorDriver(std::string script) : script_(std::move(script)) {
    connect(&timer_, &QTimer::timeout, this, &MiniEditorDriver::Poll);
    timer_.start(50);
    clock_.start();
  }
  bool sawDialog = false;
  QString caption;

 private:
  void Poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (clock_.elapsed() > 60000) {
      if (dialog) dialog->close();  // never hang the test
      timer_.stop();
      return;
    }
    if (!dialog || dialog->objectName() != "Tfrm_menuhtml" || busy_) return;
    sawDialog = true;
    caption = dialog->windowTitle();
    auto* browser = dialog->findChild<browser::BrowserView*>("chrome");
    busy_ = true;
    browser->page()->runJavaScript("typeof save_data", [this, dialog, browser](const QVariant& type) {
      busy_ = false;
      if (type.toString() != "function") return;  // still loading
      timer_.stop();
      if (script_.empty())
        dialog->findChild<QPushButton*>("btn_Cancel")->click();
      else
        browser->page()->runJavaScript(QString::fromStdString(script_));
    });
  }
  std::string script_;
  QTimer timer_;
  QElapsedTimer clock_;
  bool busy_ = false;
};

std::string MenuHtmlOfCurrentPage() { return dm().tabWeb.FieldByName("W_MENUHTML").AsString(); }

TEST(PageMenuHtmlGui, EditedInTheMiniEditorAndBuiltIntoTheMenus) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  testing::RecordingSink messages;
  const std::string project = sample.Project();
  // Its template shows menu HTML beside the menu items.
  for (const std::string& file : {project + "template/site.ini", project + "web.ini"}) {
    std::string text = "TEMPLATEMENUHTML_WIDTH=200\r\n";
    for (const std::string& line : SplitTextLines(LoadTextFile(file)))
      if (!line.starts_with("TEMPLATEMENUHTML_WIDTH=")) text += line + "\r\n";
    SaveTextFile(file, text);
  }

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(kPricesPage);
    QApplication::processEvents();
    window.Ribbon().ShowPage("Page Settings");
    auto* edit = window.findChild<QToolButton*>("atb_edithtml");
    auto* clean = window.findChild<QToolButton*>("btn_cleanpagehtml");
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isEnabled()) << "the template shows menu HTML";

    {
      MiniEditorDriver driver(
          "document.getElementById('editarea').innerHTML = ' <span class=\"mh\">Fixed <b>fast</b></span>\\n';"
          "save_data(); 1");
      edit->click();
      EXPECT_TRUE(driver.sawDialog);
      EXPECT_EQ(driver.caption, "Mini Html Editor (100/200)");
    }
    const std::string stored = "<span class=\"mh\">Fixed <b>fast</b></span>";
    EXPECT_EQ(MenuHtmlOfCurrentPage(), stored) << "trimmed";
    EXPECT_FALSE(std::filesystem::exists(project + "web/documents/editor.html")) << "the work page is gone";

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string page = project + "web/en/prices.html";
    const std::string html = testing::ReadFileBytes(page);
    EXPECT_NE(html.find(stored), std::string::npos) << html;
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + page + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;

    {
      MiniEditorDriver driver("");
      edit->click();
      EXPECT_TRUE(driver.sawDialog);
    }
    EXPECT_EQ(MenuHtmlOfCurrentPage(), stored) << "Cancel changes nothing";

    clean->click();
    EXPECT_EQ(MenuHtmlOfCurrentPage(), "");
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
