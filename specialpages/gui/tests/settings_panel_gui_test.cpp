// The settings tab's panel offscreen over an in-memory store: the kind's
// page is lent to the ribbon and taken back, a view shows only its own
// settings, and the guestbook and catalog follow what the project allows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "foundation/testing/gui/gui_app.h"
#include "site/core/ports/page_settings_store.h"
#include "specialpages/gui/settings_panel/settings_panel.h"

namespace vlm::sp_panel {
namespace {

class RecordingTabHost : public SettingsTabHost {
 public:
  void LendPage(QWidget* page, const QString& caption) override {
    lent = page;
    this->caption = caption;
  }
  void TakePage(QWidget* page) override {
    if (page == lent) lent = nullptr;
  }
  QWidget* lent = nullptr;
  QString caption;
};

class SettingsPanelGuiTest : public ::testing::Test {
 protected:
  void Show(int type, int id, int owner = 0) {
    panel.LoadSettings({.pageType = type, .pageId = id, .ownerPageId = owner});
    panel.ShowPages(type);
  }
  QApplication& app = testing::GuiApplication();
  InMemoryPageSettingsStore store;
  RecordingTabHost host;
  QWidget window;
  SettingsPanel panel{host, &window, [this] {
                        PanelContext context;
                        context.store = &store;
                        context.notifyDefault = "owner@site.org";
                        return context;
                      }};
};

TEST_F(SettingsPanelGuiTest, TheKindsPageIsLentAndTakenBack) {
  Show(136, 5);
  ASSERT_NE(host.lent, nullptr);
  EXPECT_EQ(host.lent->objectName(), "advpage_calendar");
  EXPECT_EQ(host.caption, "Calendar Settings");
  Show(143, 6);
  EXPECT_EQ(host.lent->objectName(), "advpage_blog");
  EXPECT_EQ(host.caption, "Podcast settings");
  Show(0, 7);
  EXPECT_EQ(host.lent, nullptr) << "a plain page has no settings tab";
}

TEST_F(SettingsPanelGuiTest, AViewShowsOnlyItsOwnSettings) {
  Show(148, 8, 6);
  EXPECT_EQ(host.caption, "View Settings");
  QWidget* page = host.lent;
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
  EXPECT_EQ(page->findChild<QWidget*>("cell_cmb_maxperpage")->findChild<QLabel*>()->text(), "Items/page");
  EXPECT_FALSE(page->findChild<QWidget*>("btn_shopsetup_controlstring")->isVisibleTo(page)) << "shops only";
  EXPECT_TRUE(page->findChild<QWidget*>("btn_catalogdata")->isVisibleTo(page));
}

}  // namespace
}  // namespace vlm::sp_panel
