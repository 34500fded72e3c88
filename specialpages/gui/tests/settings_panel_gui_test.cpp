// The settings tab's panel offscreen over an in-memory store: the kind's
// page is lent to the ribbon and taken back, a view shows only its own
// settings, the guestbook and catalog follow what the project allows, the
// Data buttons edit the page's fields and save them at once, lists follow
// the site and the linked page, another writer's change is shown at once,
// what its buttons drop down opens on the screen, the offline media keep
// their files inside the media folder, and a typed value that looks like
// block markers stays inside its page's block.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "site/testing/settings_sandbox.h"
#include "specialpages/gui/datafields/lister_data_dialog.h"
#include "site/core/ports/linked_views_refill.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/tree/web_tree.h"
#include "platform/testing/temp_folder.h"
#include "specialpages/gui/settings_panel/offline_media_popup.h"
#include "specialpages/core/settings/sp_ini_store.h"
#include "specialpages/gui/settings_panel/settings_panel.h"

namespace vlm::sp_panel {
namespace {

// Stands in for the ribbon and remembers a single page, which it does not own.
class RecordingTabHost : public SettingsTabHost {
 public:
  void LendPage(QWidget* page, const QString& caption) override {
    lent = page;
    this->caption = caption;
  }
  void TakePage(QWidget* page) override {
    // The panel also takes back pages that are not lent; those calls must not clear the page that
    // is.
    if (page == lent) lent = nullptr;
  }
  QWidget* lent = nullptr;
  QString caption;
};

// The order of the members matters: the application comes before any widget, and the store, the
// host and the window come before the panel that uses them. Destruction runs the other way, so the
// panel goes first while they are still there.
class SettingsPanelGuiTest : public ::testing::Test {
 protected:
  // Loads before it shows, so the page is lent with its kind's settings in place. Only a view
  // passes an owner page.
  void Show(int type, int id, int owner = 0) {
    panel.LoadSettings({.pageType = type, .pageId = id, .ownerPageId = owner});
    panel.ShowPages(type);
  }
  // Searches the page lent at this moment, so a page must be lent, and a pointer kept from before
  // another Show may belong to a different page.
  QComboBox* Combo(const char* name) const { return host.lent->findChild<QComboBox*>(name); }
  QApplication& app = testing::GuiApplication();
  testing::TempFolder root;
  bool mysql = false;
  InMemoryPageSettingsStore store;
  RecordingTabHost host;
  QWidget window;
  int pageMarks = 0;
  SettingsPanel panel{host, &window, [this] {
                        // Builds a new context on each call, so a test can change mysql between
                        // two pages and the panel sees it at its next request.
                        PanelContext context;
                        context.store = &store;
                        context.projectFolder = root.path();
                        context.mysql = mysql;
                        context.notifyDefault = "owner@site.org";
                        context.markPageChanged = [this] { ++pageMarks; };
                        return context;
                      }};
};

TEST_F(SettingsPanelGuiTest, TheKindsPageIsLentAndTakenBack) {
  Show(136, 5);
  ASSERT_NE(host.lent, nullptr);
  EXPECT_EQ(host.lent->objectName(), "advpage_calendar");
  EXPECT_EQ(host.caption, "Calendar Settings");
  // The podcast kind uses the blog's page under a caption of its own, so the page's name and the
  // caption are checked separately.
  Show(143, 6);
  EXPECT_EQ(host.lent->objectName(), "advpage_blog");
  EXPECT_EQ(host.caption, "Podcast settings");
  Show(0, 7);
  EXPECT_EQ(host.lent, nullptr) << "a plain page has no settings tab";
}

TEST_F(SettingsPanelGuiTest, AViewShowsOnlyItsOwnSettings) {
  // Page 8 is a view that belongs to page 6.
  Show(148, 8, 6);
  EXPECT_EQ(host.caption, "View Settings");
  QWidget* page = host.lent;
  // The window is never shown here, so isVisible would be false for everything; isVisibleTo asks
  // whether the control would appear if its page did.
  EXPECT_TRUE(page->findChild<QWidget*>("cell_cmb_limitposts")->isVisibleTo(page));
  EXPECT_FALSE(page->findChild<QWidget*>("cell_ed_blogpodcast_email")->isVisibleTo(page));
  EXPECT_FALSE(page->findChild<QWidget*>("toolbar_Notification")->isVisibleTo(page));
  EXPECT_FALSE(page->findChild<QWidget*>("btn_blog_labels")->isVisibleTo(page));
}

TEST_F(SettingsPanelGuiTest, GuestbooksAndCatalogsFollowTheProject) {
  Show(144, 9);
  QWidget* page = host.lent;
  EXPECT_FALSE(page->findChild<QToolButton*>("btn_guestbook_data")->isEnabled()) << "data fields need MySQL";
  EXPECT_TRUE(page->findChild<QWidget*>("chb_guestbook_EMAIL_ENABLED")->isVisibleTo(page));
  EXPECT_FALSE(page->findChild<QWidget*>("cell_cmb_guestbook_themes")->isVisibleTo(page));
  EXPECT_EQ(page->findChild<QComboBox*>("cmb_guestbooklinkedid")->currentText(), "not linked");

  Show(190, 10);
  page = host.lent;
  EXPECT_EQ(host.caption, "Catalog Settings");
  // The label is reached through its cell, since the same cell carries a caption that depends on
  // the kind.
  EXPECT_EQ(page->findChild<QWidget*>("cell_cmb_maxperpage")->findChild<QLabel*>()->text(), "Items/page");
  EXPECT_FALSE(page->findChild<QWidget*>("btn_shopsetup_controlstring")->isVisibleTo(page)) << "shops only";
  EXPECT_TRUE(page->findChild<QWidget*>("btn_catalogdata")->isVisibleTo(page));
}

// Adds a field in the Lister Data dialog as its table page would, then Ok.
testing::ModalResponder::Step AddFieldAndAccept(const std::string& body, QString& caption) {
  // The request body is copied because the step runs after this function has returned; the caption
  // is held by reference, so the caller's string must outlive the step.
  return [body, &caption](QWidget* dialog) {
    auto* fields = qobject_cast<Tfrm_listerData*>(dialog);
    ASSERT_NE(fields, nullptr);
    caption = fields->windowTitle();
    fields->HandleRequest("add", body);
    // The panel takes over the edited fields only when the dialog is accepted.
    testing::ClickButton(dialog, "btn_Ok");
  };
}

TEST_F(SettingsPanelGuiTest, TheDataButtonsEditThePagesFieldsAndSaveThemAtOnce) {
  testing::SettingsSandbox sandbox;
  auto settings = sandbox.Open();
  // The fixture's own mysql flag stays false in this test; the site settings are what make it a
  // database site.
  settings->MYSQL_ENABLED = true;
  TWebIni* before = SetWebIni(settings.get());
  // The older definition gives option1 the type varchar(255). Editing the fields also brings it to
  // text, which is checked below beside the new field.
  const std::string olderShopFields =
      R"f(<field name="id" display="Id" type="int(10)" opt="unsigned NOT NULL auto_increment" it="dbid" system="1">)f"
      R"f(<field name="option1" display="Option1" type="varchar(255)" opt="" it="subname" system="1">)f";
  store.PutPageSettings(12, "LISTER_FIELDS=" + olderShopFields + "\n");

  QString caption;
  Show(181, 12);
  {
    // The dialog is modal and the click returns only after it has closed, so the step must be
    // queued before the click.
    testing::ModalResponder responder;
    responder.Then(AddFieldAndAccept("name=Colour&ftype=text&dummy=", caption));
    host.lent->findChild<QToolButton*>("btn_shop_data")->click();
    EXPECT_TRUE(responder.Done());
  }
  EXPECT_EQ(caption, "Shop Data Fields");
  // Read with no call of SaveSettings in between, so the button itself must have written the
  // fields. The name Colour is stored in lower case, and its type "text" as varchar(255).
  const std::string shop = store.GetPageSettings(12);
  EXPECT_NE(shop.find(R"f(name="colour" display="colour" type="varchar(255)")f"), std::string::npos) << shop;
  EXPECT_NE(shop.find(R"f(name="option1" display="Option1" type="text")f"), std::string::npos) << shop;
  EXPECT_TRUE(
      sandbox.messages.Contains("To apply changes online, please do upload then visit shop/catalog online "
                                "administration and click on update database button in settings section!"));
  EXPECT_GT(pageMarks, 0) << "the next build regenerates the page";

  Show(144, 13);
  {
    testing::ModalResponder responder;
    responder.Then(AddFieldAndAccept("name=Town&ftype=user+input&dummy=", caption));
    auto* data = host.lent->findChild<QToolButton*>("btn_guestbook_data");
    ASSERT_TRUE(data->isEnabled()) << "a MySQL site edits its guestbook's fields";
    data->click();
  }
  EXPECT_EQ(caption, "Guestbook Data Fields");
  const std::string guestbook = store.GetPageSettings(13);
  EXPECT_NE(guestbook.find(R"f(GUESTBOOK_DFIELDS=)f"), std::string::npos);
  // The user input type, unlike plain text above, is recorded as userinput in the field's it
  // attribute.
  EXPECT_NE(
      guestbook.find(R"f(name="town" display="town" type="varchar(255)" opt="NOT NULL default ''" it="userinput")f"),
      std::string::npos)
      << guestbook;
  // Must come before the local settings are destroyed, or the global pointer would be left
  // dangling.
  SetWebIni(before);
}

TEST_F(SettingsPanelGuiTest, ListsFollowTheSiteAndTheLinkedPage) {
  // Posts are ordered by title only on a database site.
  store.PutPageSettings(40, "USECRDATE_INRSS=title\r\n");
  Show(137, 40);
  // Without a database the list leaves title out, so the stored title cannot be selected and the
  // modification date shows instead.
  EXPECT_EQ(Combo("cmb_blogPostsOrder")->count(), 2);
  EXPECT_EQ(Combo("cmb_blogPostsOrder")->currentText(), "last modification date");
  mysql = true;
  // Settings are loaded when another page becomes current, so page 41 is visited first to make
  // page 40 load again with the database on.
  Show(137, 41);
  Show(137, 40);
  EXPECT_EQ(Combo("cmb_blogPostsOrder")->count(), 3);
  EXPECT_EQ(Combo("cmb_blogPostsOrder")->currentText(), "title");
  panel.SaveSettings();
  EXPECT_NE(store.GetPageSettings(40).find("USECRDATE_INRSS=title\r\n"), std::string::npos);

  // Unset, a catalog orders by its first field, a shop by nothing.
  Show(190, 42);
  EXPECT_EQ(Combo("cmb_OrderBy")->currentIndex(), 1) << Combo("cmb_OrderBy")->currentText().toStdString();
  Show(181, 43);
  EXPECT_EQ(Combo("cmb_OrderBy")->currentIndex(), 0);

  // Linked to a catalog, a shop takes its fields: its price and limit lists offer them.
  store.PutPageSettings(
      50, R"f(LISTER_FIELDS=<field name="cost" display="Cost" type="decimal(15,4)" opt="" it="" system="0">)f"
          R"f(<field name="instock" display="In stock" type="tinyint(1)" opt="" it="bool" system="0">)f"
          "\r\n");
  Show(181, 51);
  EXPECT_EQ(Combo("cmb_linkedprice")->findText("cost"), -1);
  QComboBox* linked = Combo("cmb_inked_id");
  // No page tree is set up here to fill the list, so the catalog is added by hand with its page id
  // as both text and data.
  linked->addItem("50", "50");
  linked->setCurrentIndex(linked->count() - 1);
  // Selecting by code does not emit activated, the signal of a user's choice, so it is emitted
  // here.
  emit linked->activated(linked->currentIndex());
  // The decimal field cost is offered as a price and the bool field instock as a limit.
  EXPECT_GE(Combo("cmb_linkedprice")->findText("cost"), 0);
  EXPECT_GE(Combo("cmb_listerlimitby")->findText("instock"), 0);
  EXPECT_FALSE(host.lent->findChild<QToolButton*>("btn_shop_data")->isEnabled()) << "the linked page owns the fields";
  EXPECT_TRUE(panel.State().Changed());
  panel.SaveSettings();
  // After saving, page 51's own block holds the fields taken from page 50.
  EXPECT_NE(store.GetPageSettings(51).find(R"f(name="instock")f"), std::string::npos) << store.GetPageSettings(51);
}

TEST_F(SettingsPanelGuiTest, AnotherWritersChangeShowsAtOnceAndTheShopHintsAtAdminNotifications) {
  testing::RecordingSink messages;
  store.PutPageSettings(5, "DEFVIEW=1\r\n");
  Show(136, 5);
  EXPECT_EQ(Combo("cmb_defaultView")->currentIndex(), 0);
  // Only the store is called here, as another writer would, so the tab must learn of the change by
  // itself. DEFVIEW=7 shows as Week.
  store.MergePageSettings(5, "DEFVIEW=7\r\n", "");
  EXPECT_EQ(Combo("cmb_defaultView")->currentText(), "Week");
  store.MergePageSettings(6, "DEFVIEW=3\r\n", "");
  EXPECT_EQ(Combo("cmb_defaultView")->currentText(), "Week") << "another page's block";

  Show(181, 60);
  auto* admin = host.lent->findChild<QToolButton*>("chb_bankwire_notification_only");
  // Page 60 has no stored settings, so this is the state the button has by default.
  ASSERT_TRUE(admin->isChecked());
  admin->click();
  EXPECT_TRUE(messages.messages.empty()) << "switching it off needs no warning";
  admin->click();
  EXPECT_TRUE(messages.Contains("order notification is send on each order when buyer click on submit button"));
}

// With the tab at the screen's right end, what its buttons drop down (a tool
// bar's further options, a notification e-mail's editor) opens on the screen.
TEST_F(SettingsPanelGuiTest, WhatItsButtonsDropDownOpensOnTheScreen) {
  Show(181, 60);
  QWidget* page = host.lent;
  // The recording host does not put the page into any window, so the test does this to have it
  // really shown.
  page->setParent(&window);
  const QRect screen = window.screen()->availableGeometry();
  window.resize(page->sizeHint().width(), page->sizeHint().height());
  page->resize(window.size());
  // In Qt a rectangle's right edge is left plus width minus one, hence the added 1. On a screen
  // from 0 to 799 a window 600 wide goes to 200 and ends exactly at the edge.
  window.move(screen.right() + 1 - window.width(), screen.top() + 80);
  window.show();
  // Lets the showing and the layout finish, including tool bar folding put off to the event loop,
  // before asking which buttons are visible.
  QApplication::processEvents();
  QStringList opened;
  for (QToolButton* button : page->findChildren<QToolButton*>()) {
    const QString name = button->objectName();
    // Buttons that are hidden or sit in a folded tool bar cannot be pressed by a user and are
    // skipped.
    if (!button->isVisible() || !(name.startsWith("options_") || name == "btn_ordernotif")) continue;
    button->click();
    QApplication::processEvents();
    QWidget* dropped = QApplication::activePopupWidget();
    ASSERT_NE(dropped, nullptr) << name.toStdString();
    opened << name;
    EXPECT_TRUE(screen.contains(dropped->frameGeometry())) << name.toStdString() << " drops down past the screen";
    // Closed before the next round, so that the active popup found there belongs to the next
    // button.
    dropped->close();
  }
  // Guards against a loop that matched nothing: the mail editor and at least one options button
  // must have opened.
  EXPECT_TRUE(opened.contains("btn_ordernotif") && opened.size() > 1) << opened.join(", ").toStdString();
}

TEST_F(SettingsPanelGuiTest, OfflineMediaAreRenamedOnlyInsideTheMediaFolder) {
  testing::RecordingSink messages;
  // Written before the list is opened, so that the list has the file to show.
  root.Write("web/innovaeditor/assets/a.jpg", "picture");
  Show(138, 70);
  auto* button = host.lent->findChild<QToolButton*>("btn_pblog_offlineimages");
  ASSERT_NE(button, nullptr);
  button->click();
  OfflineMediaPopup* media = panel.OfflineMedia();
  ASSERT_NE(media, nullptr);
  EXPECT_TRUE(media->isVisible());
  ASSERT_EQ(media->lst_offline_media->count(), 1);
  QListWidgetItem* item = media->lst_offline_media->item(0);
  EXPECT_EQ(item->text(), "a.jpg");
  // Changing the item's text is the rename request. It is answered within the call, so the old
  // name is back by the next line.
  item->setText("../a.jpg");
  EXPECT_EQ(item->text(), "a.jpg") << "a name out of the folder is refused";
  EXPECT_FALSE(messages.messages.empty());
  EXPECT_TRUE(root.Exists("web/innovaeditor/assets/a.jpg"));
  item->setText("b.jpg");
  // The content is compared as well, which shows that the file was moved and not created anew.
  EXPECT_EQ(root.Read("web/innovaeditor/assets/b.jpg"), "picture");
  EXPECT_FALSE(root.Exists("web/innovaeditor/assets/a.jpg"));
  media->hide();
}

TEST_F(SettingsPanelGuiTest, AViewAddedByNewPageBecomesThePhotoblogsLinkedView) {
  PageTree view;
  TWeb_Tree tree{view, false};
  PageTreeNode* menu = tree.AddChildNode(tree.AddLanguageNode("English"), "Main", tree_image::kMenu);
  PageTreeNode* photos = tree.AddPageNode(menu, "Photos", {.pageType = 138, .pageId = 80});
  // The view is a child of the photoblog's node and carries its page id, 81, in the tag.
  tree.AddChildNode(photos, "posts", tree_image::kEntry)->tag = 81;
  // The views are taken from the page selected in the tree, so the photoblog must be selected
  // before the refill.
  view.Select(photos);
  TWeb_Tree* before = SetMainWebTree(&tree);
  Show(138, 80);
  // Called with no panel given, as code outside the tab would do it; the call has to reach the
  // panel that exists. The view's name, not its id, is what gets stored.
  RefillLinkedViews();
  EXPECT_EQ(Combo("cmb_linkedtoview_pblog")->currentText(), "posts");
  EXPECT_TRUE(panel.State().Changed());
  panel.SaveSettings();
  EXPECT_NE(store.GetPageSettings(80).find("LINKEDTOVIEW=posts\r\n"), std::string::npos) << store.GetPageSettings(80);
  // The tree is local to this test, so the global pointer is put back before it is destroyed.
  SetMainWebTree(before);
}

// A value typed into the tab that looks like block markers stays inside its
// page's block of sp2.ini: it reads back as typed, and the other page's
// block keeps its bytes in the file and in the backup copy.
TEST(SettingsPanelStore, ATypedMarkerStaysInsideItsPagesBlock) {
  testing::GuiApplication();
  testing::TempFolder root;
  // Kept as exact bytes, so the end of the saved file can be compared with it.
  const std::string others = "<ID:3>C=3\r\n</ID:3>\r\n";
  root.Write("project/sp2.ini", "<ID:9>GUESTBOOK_FORMWIDTH=auto\r\n</ID:9>\r\n" + others);
  SpIniPageSettingsStore store{[&root] {
    return SpIniPaths{root.path() + "project/", root.path() + "backup/sp2.ini"};
  }};
  RecordingTabHost host;
  QWidget window;
  SettingsPanel panel{host, &window, [&] {
                        PanelContext context;
                        context.store = &store;
                        context.projectFolder = root.path() + "project/";
                        return context;
                      }};
  panel.LoadSettings({.pageType = 144, .pageId = 9});
  panel.ShowPages(144);
  ASSERT_NE(host.lent, nullptr);
  auto* width = host.lent->findChild<QLineEdit*>("ed_guestbook_formwidth");
  ASSERT_NE(width, nullptr);
  // Holds the closing mark of this page's block and the opening mark of page 3. Written as it
  // stands, it would end block 9 early and start a second block 3 before the real one.
  const QString typed = "Welcome </ID:9><ID:3> friends";
  width->setText(typed);
  ASSERT_TRUE(panel.SaveSettings());
  // Asks the store directly, so reading the text back as typed does not depend on the tab.
  EXPECT_EQ(store.ReadPageSetting(9, "GUESTBOOK_FORMWIDTH", ""), typed.toStdString());
  EXPECT_EQ(width->text(), typed) << "the tab shows it as typed";
  EXPECT_EQ(store.GetPageSettings(3), "C=3\r\n");
  const std::string file = root.Read("project/sp2.ini");
  // Right after the end of block 9 comes the other page's block, with nothing left over between
  // them.
  EXPECT_TRUE(file.ends_with("</ID:9>\r\n" + others)) << file;
  EXPECT_EQ(root.Read("backup/sp2.ini"), file);
}

}  // namespace
}  // namespace vlm::sp_panel
