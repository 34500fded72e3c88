// "Page Protection" on a shop or a blog of an open project: the shop's part
// pages and the blog's entries take the protection and login page the user
// gives their page, and lose their files of the other state; "Log-in on
// checkout" stays the shop's own setting.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "commands/gui/pagedialogs/page_protection_dialog.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/gui/gui_app.h"
#include "site/core/pages/page_companions.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/table/page_cursor.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

constexpr int kShop = 40;
constexpr int kBlog = 60;
constexpr int kEntries[] = {61, 62};
constexpr int kLoginPage = 24;

class PageProtectionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::GuiApplication();
    project_ = box_.MakeProject("demo");
    // The shop and its parts as "New Page" lays them out, the shop public.
    std::string rows = Row(kShop, page_type::kShop);
    int id = kShop;
    for (const PageCompanion& companion : PageCompanionsOf(page_type::kShop)) rows += Row(++id, companion.type);
    // The blog with its entries, as "Add View" lays them out.
    rows += Row(kBlog, page_type::kBlog);
    for (const int entry : kEntries) rows += Row(entry, page_type::kBlogEntry, 2);
    std::string table = box_.root.Read(Relative("Web.xml"));
    table.insert(table.find("</ROWDATA>"), rows);
    box_.root.Write(Relative("Web.xml"), table);
    ASSERT_EQ(OpenProject(box_.Projects(), "demo", false, false), 127);
  }
  void TearDown() override { CloseProject(); }

  static std::string Row(int id, int type, int menuLevel = 0) {
    const std::string number = std::to_string(id);
    return "<ROW W_ID=\"" + number + "\" W_INDEX=\"" + number + "\" W_PAGETYPE=\"" + std::to_string(type) +
           "\" W_LANGUAGE=\"English\" W_CATEGORY=\"Main\" W_MENULEVEL=\"" + std::to_string(menuLevel) +
           "\" W_MENUNAME=\"p" + number + "\" W_MENUIMAGE=\"documents\" W_PROTECT=\"FALSE\" ICON=\"" +
           std::to_string(kLoginPage) + "\"/>\n";
  }
  std::string Relative(const std::string& path) const { return project_.substr(box_.root.path().size()) + path; }
  std::string SiteFile(int id, const char* extension) const {
    return project_ + "web/documents/" + std::to_string(id) + extension;
  }
  void WriteSiteFile(int id, const char* extension) {
    box_.root.Write(Relative("web/documents/" + std::to_string(id) + extension), "built before");
  }

  // "Page Protection" on the shop, as the user answers it.
  void ProtectShop(bool protect, bool onlyAtCheckout) {
    Dataset& pages = dm().tabWeb;
    ASSERT_TRUE(LocatePage(pages, kShop));
    Tdlg_pageprotection dialog(pages);
    dialog.LoadProtection(page_type::kShop, kShop, true);
    dialog.cb_protection->setCurrentIndex(protect ? 1 : 0);
    emit dialog.cb_protection->activated(protect ? 1 : 0);
    ASSERT_EQ(dialog.chb_checkoutlogin->isEnabled(), protect);
    dialog.chb_checkoutlogin->setChecked(onlyAtCheckout);
    EXPECT_EQ(dialog.StoreProtection(true), protect);
  }

  // "Page Protection" on the blog, as the user answers it.
  void ProtectBlog(bool protect) {
    Dataset& pages = dm().tabWeb;
    ASSERT_TRUE(LocatePage(pages, kBlog));
    Tdlg_pageprotection dialog(pages);
    dialog.LoadProtection(page_type::kBlog, kBlog, true);
    dialog.cb_protection->setCurrentIndex(protect ? 1 : 0);
    emit dialog.cb_protection->activated(protect ? 1 : 0);
    EXPECT_EQ(dialog.StoreProtection(true), protect);
  }

  // Whether every page of Ids is protected as Protect says, with Page's
  // login page (the login page when protected); the cursor goes back to Page.
  void ExpectProtected(std::initializer_list<int> ids, bool protect, int page) {
    Dataset& pages = dm().tabWeb;
    ASSERT_TRUE(LocatePage(pages, page));
    const std::string login = pages.FieldByName("ICON").AsString();
    if (protect) {
      EXPECT_EQ(login, std::to_string(kLoginPage));
    }
    for (const int id : ids) {
      ASSERT_TRUE(LocatePage(pages, id));
      EXPECT_EQ(OptionalTrue(pages, "W_PROTECT"), protect) << id;
      EXPECT_EQ(pages.FieldByName("ICON").AsString(), login) << id;
    }
    LocatePage(pages, page);
  }
  void ExpectPartsProtected(bool protect) {
    ExpectProtected({kShop + 1, kShop + 2, kShop + 3, kShop + 4, kShop + 5, kShop + 6}, protect, kShop);
  }

  testing::ProjectSandbox box_;
  InMemoryPageSettingsStore settings_;
  ScopedPort<PageSettingsStore> settingsSlot_{setPageSettingsStore, settings_};
  std::string project_;
};

TEST_F(PageProtectionDialog, TheShopsPartsFollowItsProtection) {
  // The files of an earlier build of the public shop.
  for (int id = kShop; id <= kShop + 6; ++id) WriteSiteFile(id, ".html");

  ProtectShop(true, true);
  ExpectPartsProtected(true);
  for (int id = kShop; id <= kShop + 6; ++id) EXPECT_FALSE(PathExists(SiteFile(id, ".html"))) << id;
  EXPECT_EQ(settings_.ReadPageSetting(kShop, "PROTECT_ONLY_CHECKOUT", ""), "TRUE");
  EXPECT_EQ(settings_.GetPageSettings(kShop + 3), "") << "the checkout part has no setting of its own";

  for (int id = kShop; id <= kShop + 6; ++id) WriteSiteFile(id, ".php");
  ProtectShop(false, false);
  ExpectPartsProtected(false);
  for (int id = kShop; id <= kShop + 6; ++id) EXPECT_FALSE(PathExists(SiteFile(id, ".php"))) << id;
}

TEST_F(PageProtectionDialog, TheBlogsEntriesFollowItsProtection) {
  for (const int id : kEntries) WriteSiteFile(id, ".html");
  ProtectBlog(true);
  ExpectProtected({kEntries[0], kEntries[1]}, true, kBlog);
  for (const int id : kEntries) EXPECT_FALSE(PathExists(SiteFile(id, ".html"))) << id;

  for (const int id : kEntries) WriteSiteFile(id, ".php");
  ProtectBlog(false);
  ExpectProtected({kEntries[0], kEntries[1]}, false, kBlog);
  for (const int id : kEntries) EXPECT_FALSE(PathExists(SiteFile(id, ".php"))) << id;
}

}  // namespace
}  // namespace vlm
