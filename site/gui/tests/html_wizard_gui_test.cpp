// The new-site wizard in its embedded browser: the shipped page, scripted as
// a user fills it in, makes and opens a project through the New Project
// command; web links go to the user's browser unloaded, and only a page of
// the wizard folder can end the dialog.
#include <gtest/gtest.h>

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/named_child.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/launch_fakes.h"
#include "foundation/testing/program_home.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/php_server.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/create/wizard_files.h"
#include "site/gui/dialogs/html_wizard_dialog.h"
#include "site/gui/dialogs/project_dialogs.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using testing::Child;
using testing::ProjectSandbox;

// The engine is prepared as the program prepares it (shared contexts, no
// sandbox under root) before the application exists.
void AllowBrowserAsRoot() {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
}

struct WizardBox : ProjectSandbox {
  WizardBox() {
    for (const char* shipped : {"install/", "webtemplates/"})
      CopyFolder(testing::BuiltProgramFolder() + shipped, App() + shipped, false, "*.*");
    app.WIZARDSIZE = 1;
  }
};

QUrl FileUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

QVariant RunScript(QWebEnginePage& page, const QString& script) {
  QVariant result;
  bool done = false;
  page.runJavaScript(script, [&](const QVariant& value) {
    result = value;
    done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << script.toStdString();
  return result;
}

// Waits until the page has its preferences from the host.
bool WaitForWizard(QWebEnginePage& page) {
  return QTest::qWaitFor(
      [&] { return RunScript(page, "document.body && document.body.getAttribute('data-ready')").toString() == "1"; },
      15000);
}

TEST(ProjectDialogsGui, ScriptedWizardCreatesAndOpensAProject) {
  AllowBrowserAsRoot();
  WizardBox box;
  box.MakeProject("taken");
  testing::ModalResponder responder;
  responder.Then([](QWidget* widget) {
    auto* wizard = qobject_cast<Tfrm_htmlWizard*>(widget);
    ASSERT_NE(wizard, nullptr);
    QWebEnginePage& page = *Child<QWebEngineView>(wizard, "webbrowser_wizard")->page();
    ASSERT_TRUE(WaitForWizard(page));
    EXPECT_EQ(RunScript(page, "document.querySelectorAll('#types input').length").toInt(), 4);
    // Each style shows its picture and says whether its pages are light or dark.
    const QString cards =
        "Array.prototype.map.call(document.querySelectorAll('#templates label'), function (card) {"
        "var p = card.querySelector('img'); return (p && p.complete && p.naturalWidth > 0 ? 'picture ' : 'none ') +"
        "card.querySelector('small').textContent; }).join('|')";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !RunScript(page, cards).toString().contains("none"); }, 10000));
    EXPECT_EQ(RunScript(page, cards).toString(), "picture Style v4, light pages|picture Style v5, dark pages");
    // Each page starts as a menu of its own, not all under one.
    const QString menus =
        "Array.prototype.map.call(document.querySelectorAll('#pages .menu'), "
        "function (m) { return m.value; }).slice(0, 3).join('|')";
    EXPECT_EQ(RunScript(page, menus).toString(), "Home|About|Services");
    // A used name is refused on the page itself.
    RunScript(page,
              "var n = document.getElementById('projName'); n.value = 'Taken';"
              "n.dispatchEvent(new Event('input'));");
    EXPECT_TRUE(RunScript(page, "document.getElementById('finish').disabled").toBool());
    RunScript(page,
              "document.querySelector('#types input[value=club]').click();"
              "var n = document.getElementById('projName'); n.value = 'Our Club'; n.dispatchEvent(new Event('input'));"
              "document.getElementById('siteName').value = 'The Club & Friends';"
              "document.getElementById('lang').value = 'German';"
              "document.querySelector('#templates input[value=\"vandel21/v5\"]').click();");
    const QImage picture = wizard->grab().toImage();
    testing::SaveTestScreen(picture, "html_wizard_dialog");
    EXPECT_TRUE(testing::LooksDrawn(picture));
    RunScript(page, "document.getElementById('finish').click()");
  });
  testing::FakeKeys keys;  // no Shift: the wizard
  NewProjectCommand command(nullptr);
  ASSERT_TRUE(command.RunNewProject());
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->name, "Our Club");
  EXPECT_EQ(Project()->settings->LANG_SITENAMES, "The Club & Friends|");
  EXPECT_EQ(Project()->settings->LANG_HTML, "de|");
  EXPECT_EQ(Project()->settings->WEBDEFTEMPLATESTYLE, "v5");
  EXPECT_NE(command.FirstPageId(), 0);
  EXPECT_EQ(box.app.WIZARD_LASTPROJECTTYPE, "club");
  EXPECT_NE(box.app.WIZARD_LAYOUTDEFAULTS.find("Events=Default.r00|"), std::string::npos);
}

TEST(ProjectDialogsGui, WizardSendsWebLinksOutAndHearsOnlyItsOwnPages) {
  AllowBrowserAsRoot();
  WizardBox box;
  box.root.Write("site/visit.php", "<?php file_put_contents(__DIR__ . '/visited.txt', 'yes');");
  testing::PhpServer php(box.root.path() + "site");
  testing::RecordingUrlOpener opener;
  box.root.Write("outside/page.html", "<html><body>outside</body></html>");

  Tfrm_htmlWizard wizard;
  QWebEnginePage& page = *Child<QWebEngineView>(&wizard, "webbrowser_wizard")->page();
  wizard.Navigate();
  wizard.show();
  ASSERT_TRUE(WaitForWizard(page));
  const QUrl start = page.url();

  const std::string link = php.Url("/visit.php");
  RunScript(page, QString("var a = document.getElementById('helpLink'); a.href = '%1'; a.click();")
                      .arg(QString::fromStdString(link)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.opened.empty(); }, 30000));
  EXPECT_EQ(opener.opened.front(), link);
  RunScript(page, QString("window.open('%1')").arg(QString::fromStdString(link)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opener.opened.size() == 2; }, 30000));
  QTest::qWait(300);
  EXPECT_EQ(page.url(), start);
  EXPECT_FALSE(PathExists(box.root.path() + "site/visited.txt"));

  // A page outside the wizard folder is not loaded.
  page.load(FileUrl(box.root.path() + "outside/page.html"));
  QTest::qWait(500);
  EXPECT_EQ(page.url(), start);
  EXPECT_FALSE(Tfrm_htmlWizard::IsWizardPage(FileUrl(WizardFolder() + "../install/web.ini")));
  EXPECT_TRUE(Tfrm_htmlWizard::IsWizardPage(FileUrl(WizardFolder() + "global.js")));
  // Before the wizard page loaded, the page is no wizard page: its host hears nothing.
  Tfrm_htmlWizard idle;
  Child<WizardHost>(&idle, "wizardHost")->finish("projName=intruder");
  EXPECT_NE(idle.result(), QDialog::Accepted);
  EXPECT_TRUE(idle.Result().isEmpty());
  EXPECT_FALSE(PathExists(box.Projects() + "intruder"));
}

}  // namespace
}  // namespace vlm
