// The template settings, application options, New Page and Live Pages
// windows and the project panels, offscreen on the sample project.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/named_child.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "site/core/dialogs/project_panels.h"
#include "site/core/operations/web_module.h"
#include "site/core/settings/vlm_ini.h"
#include "site/gui/dialogs/app_options_dialog.h"
#include "site/gui/dialogs/live_pages_bar.h"
#include "site/gui/dialogs/new_page_dialog.h"
#include "site/gui/dialogs/template_settings_dialog.h"
#include "site/gui/panels/action_states.h"
#include "site/gui/panels/favicon_panel.h"
#include "site/gui/panels/language_settings_panel.h"
#include "site/gui/panels/menu_options_panel.h"
#include "site/gui/panels/project_options_panel.h"
#include "site/tests/page_tree_site.h"

namespace vlm {
namespace {

using testing::Child;

// Leaves the window shown after the grab, so the steps that follow work on a visible one. The
// picture is saved before the check, so it is there when the check fails.
void ExpectDrawn(QWidget& window, const QString& name) {
  window.show();
  const QImage picture = window.grab().toImage();
  testing::SaveTestScreen(picture, name);
  EXPECT_TRUE(testing::LooksDrawn(picture)) << name.toStdString();
}

// Hashes the bytes as they are on disk, so a changed line ending counts as a change too.
QByteArray Sha256(const std::string& file) {
  return QCryptographicHash::hash(QByteArray::fromStdString(LoadBinaryFile(file)), QCryptographicHash::Sha256);
}

// The bundled sample project, bound with its tree and operations module.
class SampleSite : public testing::PageTreeSite {
 public:
  // The tree is loaded before the module is built on the pages, window and settings of the base
  // class. As a member of the derived class the module is destroyed before them.
  SampleSite() : PageTreeSite(std::string(VLM_SITE_TESTING_DIR) + "../../samples/", false, "demo") {
    tree->LoadFromTable();
    web = std::make_unique<TWeb_Module>(pages(), window, *settings);
  }
  std::unique_ptr<TWeb_Module> web;
};

// Passes page creation on to the real module, so a page accepted in the dialog ends up in the
// sample's page table, where the tests read it back. It keeps a reference, so the module must
// outlive it.
class ModuleServices : public NewPageServices {
 public:
  explicit ModuleServices(TWeb_Module& module) : module_(module) {}
  int CreatePage(const NewPageRequest& request) override { return module_.CreatePage(request); }
  void RewriteSitemapIni(const std::string&) override {}

 private:
  TWeb_Module& module_;
};

// Compares a hash of web.ini from before the dialog with one from after Cancel, with each of the
// ten pages visited in between.
TEST(SiteDialogsGui, TemplateSettingsVisitedAndCancelledWriteNothing) {
  testing::GuiApplication();
  SampleSite site;
  const std::string file = site.sandbox.Project() + "web.ini";
  // Saved once first, so the file already has the form the program gives it and a later difference
  // can only come from the dialog.
  site.settings->SaveSettings();
  const QByteArray before = Sha256(file);
  TemplateSettingsServices services;
  Tweb_templatesettings_frm dialog(*site.settings, services);
  dialog.show();
  auto* sideLabels = Child<QListWidget>(&dialog, "sideLabels");
  auto* pages = Child<QStackedWidget>(&dialog, "pages");
  auto* title = Child<QLabel>(&dialog, "lab_title");
  // Pages are counted from 1, the side list and the stack from 0: page 1 is row 0 and page 10 is
  // row 9.
  for (int page = 1; page <= 10; ++page) {
    sideLabels->setCurrentRow(page - 1);
    EXPECT_EQ(pages->currentIndex(), page - 1);
    EXPECT_FALSE(title->text().isEmpty());
  }
  dialog.ShowPage(5);
  ExpectDrawn(dialog, "template_settings");
  Child<QPushButton>(&dialog, "btn_Cancel")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(Sha256(file), before);

  // The HTML5 paragraph choice shows only for HTML5.
  Child<QComboBox>(&dialog, "cmb_html_version")->setCurrentText("XHTML");
  // The dialog is closed by now, so isVisible would be false for each control in it. isHidden
  // tells whether the control itself was hidden.
  dialog.UpdateHtml5Controls();
  EXPECT_TRUE(Child<QComboBox>(&dialog, "cmb_html5align")->isHidden());
}

TEST(SiteDialogsGui, ApplicationOptionsShowTheProgramSettings) {
  testing::GuiApplication();
  testing::SettingsSandbox box;
  TVLMIni app(box.App() + "data/vlm.ini");
  // Set before the dialog is built, so that the field can be checked against it.
  app.PROJECTS_PATH = "/srv/sites/";
  TVl_Settings_frm dialog(app);
  ExpectDrawn(dialog, "application_options");
  auto* projectsFolder = Child<QLineEdit>(&dialog, "ed_defaultprojectdir");
  EXPECT_EQ(projectsFolder->text(), "/srv/sites/");
  projectsFolder->setText(QString::fromStdString(box.App() + "data"));
  Child<QPushButton>(&dialog, "btn_Ok")->click();
  EXPECT_EQ(app.PROJECTS_PATH, "");
}

TEST(SiteDialogsGui, NewPageWithShiftIsHiddenFromTheMenu) {
  testing::GuiApplication();
  SampleSite site;
  // Stands in for the keyboard until the test ends. Shift is held only just before Ok, after the
  // name was typed.
  testing::FakeKeys keys;
  ModuleServices services(*site.web);
  site.tree->SelectFirstPage();
  // Kind 0 is the blank page, as the page type box shows below.
  Tfrm_web_newpage dialog(
      std::make_unique<NewPageModel>(*site.settings, std::vector<std::string>{"--root--"}, site.view, services), 0, "");
  ExpectDrawn(dialog, "new_page");
  auto* ok = Child<QPushButton>(&dialog, "btn_Ok");
  auto* menuName = Child<QLineEdit>(&dialog, "ed_menuName");
  EXPECT_EQ(Child<QComboBox>(&dialog, "cmb_pagetype")->currentText(), "Blank Page");
  ASSERT_TRUE(ok->isEnabled()) << dialog.windowTitle().toStdString();
  // Selects the proposed name, so the typed one replaces it. Typing also renames the file: "Quiet
  // corner" gives "quiet_corner".
  menuName->selectAll();
  QTest::keyClicks(menuName, "Quiet corner");
  EXPECT_EQ(Child<QLineEdit>(&dialog, "ed_filename")->text(), "quiet_corner") << "the file name follows the name typed";
  keys.Hold(VK_SHIFT);
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The page just made becomes the current one, so its id is taken from the site and needs no
  // search.
  const int added = site.CurrentId();
  EXPECT_EQ(site.Text(added, "W_MENUNAME"), "Quiet corner");
  EXPECT_EQ(site.Text(added, "W_NOTINMENU"), "True");
}

// The bar knows nothing of the dialog: a button calls OpenPage with a kind and a layout, and the
// test builds the dialog from these two.
TEST(SiteDialogsGui, LivePagesBlogOpensTheDialogOnBlog) {
  testing::GuiApplication();
  SampleSite site;
  ModuleServices services(*site.web);
  auto* bar = new Tweb_morepages_frm;
  // Keeps closing from deleting the bar, because the test deletes it itself at the end.
  bar->setAttribute(Qt::WA_DeleteOnClose, false);
  QString shownKind;
  // Builds the dialog without running it, only to read which page type it starts on. It runs
  // within the click, so shownKind is filled by the time the click returns.
  bar->OpenPage = [&](int kind, const std::string& layout) {
    Tfrm_web_newpage dialog(
        std::make_unique<NewPageModel>(*site.settings, std::vector<std::string>{"--root--"}, site.view, services), kind,
        layout);
    shownKind = Child<QComboBox>(&dialog, "cmb_pagetype")->currentText();
  };
  // States without MySQL: the Shop button is then disabled, and its text says why.
  bar->ShowStates(false);
  ExpectDrawn(*bar, "live_pages");
  QToolButton* shop = Child<QToolButton>(bar, "btn_Shop");
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->isEnabled());
  EXPECT_EQ(shop->text(), "Shop (only when MySQL enabled)");
  Child<QToolButton>(bar, "btn_Blog")->click();
  EXPECT_EQ(shownKind, "Blog");
  delete bar;
}

// Each panel is filled in two steps: a Build function turns the settings into a state, and Fill
// puts that state into the widgets. So a setting has to be changed before its state is built.
TEST(SiteDialogsGui, PanelsShowTheSampleSettings) {
  testing::GuiApplication();
  SampleSite site;
  LanguageSettingsPanel language;
  language.Fill(BuildLanguageSettingsState(*site.settings, 1));
  EXPECT_EQ(language.LanguageIndex(), 1);
  EXPECT_FALSE(language.cmb_html_lang->currentText().isEmpty());
  ExpectDrawn(language, "panel_language_settings");

  MenuOptionsPanel menus;
  menus.Fill(BuildMenuOptionsState(*site.settings, "", -1));
  EXPECT_EQ(menus.cmb_pageheaders->currentIndex() >= 0, true);
  ExpectDrawn(menus, "panel_menu_options");

  // Without a scheme the address is still shown as it is, but on a red background.
  site.settings->COMPANYURL = "example.com";
  ProjectOptionsPanel project;
  project.Fill(BuildProjectOptionsState(*site.settings));
  EXPECT_EQ(project.ed_SiteUrl->text(), "example.com");
  EXPECT_EQ(project.ed_SiteUrl->palette().color(QPalette::Base), QColor(Qt::red));
  ExpectDrawn(project, "panel_project_options");

  // The setting is an index into the size box: 1 selects "32x32px".
  site.settings->ICO_SCALE_SIZE = 1;
  FaviconPanel favicon;
  favicon.Fill(BuildProjectOptionsState(*site.settings));
  EXPECT_EQ(favicon.cmb_icosize->currentText(), "32x32px");
  EXPECT_TRUE(favicon.ima_favicon->isHidden());  // the sample has no favicon yet
  ExpectDrawn(favicon, "panel_favicon");

  QMainWindow window;
  // The states find their action in the window by its object name, so it needs both the window as
  // parent and this name.
  auto* remove = new QAction("Delete Page", &window);
  remove->setObjectName("action_file_delete");
  // The same delete action serves pages and languages. With this state it stays enabled and its
  // text changes from "Delete Page" to "Delete Language".
  ApplyActionStates(window, PageActionStates({110, {true, 0, 4}, 2}));
  EXPECT_TRUE(remove->isEnabled());
  EXPECT_EQ(remove->text(), "Delete Language");
}

}  // namespace
}  // namespace vlm
