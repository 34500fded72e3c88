/*
 * Checks the state behind the settings panel, which stands between a page's stored block and the
 * dialog's controls. Load reads the block into values, keyed by control name, and pending, keyed
 * by setting name; a test may then change a value, and Save writes the block back. The page type
 * decides which settings take part. The context supplies the store, the project folder, defaults
 * and callbacks, and the fixture records what the callbacks receive. Small helpers convert mail
 * texts and limits between stored and shown form.
 */
#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "site/core/ports/page_settings_store.h"
#include "specialpages/core/settings_panel/mail_texts.h"
#include "specialpages/core/settings_panel/panel_state.h"

namespace vlm::sp_panel {
namespace {

class SpSettingsPanelTest : public ::testing::Test {
 protected:
  // The context comes from a callback, so a test can change mysql and have the next Load see it.
  // The callback reads members declared after state, which are constructed later, so it must not
  // run before the fixture is complete.
  PanelState state{[this] {
    PanelContext context;
    context.store = &store;
    context.projectFolder = root.path();
    context.mysql = mysql;
    context.notifyDefault = "owner@site.org";
    context.senderDefault = "";
    context.offerNotify = [this](const std::string& address) { offered = address; };
    // Only page 8 has an address. Page 7 is saved below from an empty block and its REDIRECTURL
    // still resolves to this one, with ../ in front because the page lies in forms/.
    context.pageUrlById = [](int id) { return id == 8 ? std::string("thanks.php") : std::string(); };
    context.markPageChanged = [this] { ++marks; };
    return context;
  }};
  // Stores the block first, since Load reads it from the store; whatever the page held before is
  // replaced.
  void Load(int type, int id, const std::string& block, int owner = 0) {
    store.PutPageSettings(id, block);
    state.Load({.pageType = type, .pageId = id, .charset = 0, .folder = "forms/", .ownerPageId = owner});
  }
  testing::TempFolder root;
  bool mysql = false;
  InMemoryPageSettingsStore store;
  std::string offered;
  int marks = 0;
};

TEST_F(SpSettingsPanelTest, AnEmptyAddressTakesTheProjectDefaultAndMarksThePage) {
  // The default address is shown in three rows, but the page is marked only where an E-MAIL line
  // exists and its value is unset; a missing line leaves the page unchanged. The escaped
  // placeholder in the third row is kept as an address, so the comparison is made on the stored
  // text, before decoding.
  struct Case {
    const char* block;
    const char* shown;
    bool marked;
  } cases[] = {
      {"E-MAIL=\r\n", "owner@site.org", true},
      {"E-MAIL=name@example.com\r\n", "owner@site.org", true},  // the placeholder, stored unescaped
      {"E-MAIL=name%40example%2Ecom\r\n", "name@example.com", false},
      {"OTHER=1\r\n", "owner@site.org", false},
      {"E-MAIL=me%40home%2Enet\r\n", "me@home.net", false},
  };
  for (const Case& c : cases) {
    // One fixture serves all rows, so the count must start again for each.
    marks = 0;
    Load(18, 7, c.block);
    EXPECT_EQ(state.values["ed_phprequest_adminemail"], c.shown) << c.block;
    EXPECT_EQ(state.Changed(), c.marked) << c.block;
    EXPECT_EQ(marks > 0, c.marked) << c.block;
  }
  EXPECT_TRUE(AddressLooksUnset("Name@Example.com"));
  EXPECT_TRUE(AddressLooksUnset("nobody"));
  EXPECT_FALSE(AddressLooksUnset("me@home.net"));
}

TEST_F(SpSettingsPanelTest, SavingARequestPageWritesItsAddressesUrlsAndFixedValues) {
  Load(18, 7, "");
  // The line break is removed on saving, then the at sign and the dot are escaped for the block.
  // The callback gets the plain address.
  state.values["ed_phprequest_adminemail"] = "me@\nhome.net";
  state.Save();
  const std::string block = store.GetPageSettings(7);
  EXPECT_NE(block.find("E-MAIL=me%40home%2Enet\r\n"), std::string::npos);
  EXPECT_NE(block.find("MAIN_MESSAGE=%FORM_DATA%\r\n"), std::string::npos);
  EXPECT_NE(block.find("REDIRECTURL=../thanks.php\r\nREDIRECTURL2=\r\n"), std::string::npos);
  EXPECT_NE(block.find("VALIDATION_BODY=%ERRORS%\r\n"), std::string::npos);
  EXPECT_NE(block.find("FORBID_URLS=TRUE\r\n"), std::string::npos);
  EXPECT_EQ(offered, "me@home.net");
  EXPECT_FALSE(state.Changed());
}

TEST_F(SpSettingsPanelTest, SavingACalendarKeepsUnmanagedLinesInPlaceAndRoundTripsItsKeys) {
  // MINE and LAST are not the panel's own keys, so they keep their text and place. DEFVIEW and
  // CAL_COLORS are rewritten where they stand, and settings the block lacks are appended after
  // LAST, beginning with FIRST_DAY_WEEK. The stored view 8 is list item 7 in the control and is
  // saved as 8 again.
  Load(136, 4, "MINE=kept as is\r\nDEFVIEW=8\r\nCAL_COLORS=<day1>color:red;</day1>\r\nLAST=x\r\n");
  EXPECT_EQ(state.values["cmb_defaultView"], "7");  // "board 1 month"
  EXPECT_NE(state.pending["CAL_COLORS"].find("<main_cal_body>border: 1px dotted #000000;</main_cal_body>"),
            std::string::npos);
  EXPECT_EQ(state.values["ud_cal_scaleImagewidth"], "120");
  state.Save();
  const std::string block = store.GetPageSettings(4);
  EXPECT_EQ(block.rfind("MINE=kept as is\r\nDEFVIEW=8\r\nCAL_COLORS=<main_cal_body>", 0), 0u) << block;
  EXPECT_NE(block.find("\r\nLAST=x\r\nFIRST_DAY_WEEK=1\r\n"), std::string::npos) << block;
  EXPECT_NE(block.find("GFONTS=\r\n"), std::string::npos);
  EXPECT_NE(block.find("HINT_FOR_INVISIBLES=TRUE\r\n"), std::string::npos);
  EXPECT_EQ(block.find("LANGUAGE_NEW"), std::string::npos);  // labels never edited

  // What was saved loads back to the same controls.
  const auto before = state.values;
  // Loads the same page from what was just saved. A control whose value does not survive the trip
  // through the block makes the maps differ.
  state.Load(state.Page());
  EXPECT_EQ(state.values, before);
}

TEST_F(SpSettingsPanelTest, SavingAViewListsItsOwnerOnceInChangedSubs) {
  // Page 21 is a view owned by page 20, and saving it lists the owner's id, not its own. The
  // second save finds the id there and adds nothing, and saving page 20 itself leaves the single
  // line too.
  Load(148, 21, "", 20);
  state.Save();
  state.Save();
  EXPECT_EQ(root.Read("changedsubs.txt"), "20\r\n");
  Load(137, 20, "");
  state.Save();
  EXPECT_EQ(root.Read("changedsubs.txt"), "20\r\n");
}

TEST_F(SpSettingsPanelTest, MailTextsTravelBetweenStoredAndEditedForm) {
  // In a message a line break, LF or CRLF, is stored as two escaped number signs and comes back as
  // LF, so CRLF does not survive the round trip.
  EXPECT_EQ(StoreMailMessage("a\nb", 0), "a%23%23b");
  EXPECT_EQ(StoreMailMessage("a\r\nb", 0), "a%23%23b");
  EXPECT_EQ(StoreMailSubject("New entry", 0), "New%20entry");
  // A subject loses its line breaks altogether, since in a mail a break there would start a new
  // header line.
  EXPECT_EQ(StoreMailSubject("Bcc:\r\nx", 0), "Bcc%3Ax");
  EXPECT_EQ(ShowMailMessage("a%23%23b", 0), "a\nb");
  EXPECT_EQ(ShowMailSubject("New%20entry", 0), "New entry");
  // Asserted because the next check dereferences the pointer; an unknown kind such as 12 gives
  // null.
  ASSERT_NE(FindMailKind(9), nullptr);
  EXPECT_EQ(FindMailKind(9)->messageKey, "NOTIFICATION_MESSAGE");
  EXPECT_EQ(FindMailKind(12), nullptr);
}

TEST_F(SpSettingsPanelTest, LimitsReadNoLimitAndTextsAsZero) {
  EXPECT_EQ(LimitText(0), "No Limit");
  EXPECT_EQ(LimitText(25), "25");
  // Zero stands for no limit, so text that is no number also reads as unlimited.
  EXPECT_EQ(LimitValue("No Limit"), 0);
  EXPECT_EQ(LimitValue(" 12 "), 12);
  EXPECT_EQ(LimitValue("many"), 0);
}

TEST_F(SpSettingsPanelTest, BlogsAndTheirViewsSaveTheirOwnKeysWithTheirDefaults) {
  Load(137, 30, "");
  state.Save();
  const std::string blog = store.GetPageSettings(30);
  for (const char* line : {"MAX_ENTRIES_ONPAGE=5\r\n", "MAX_ITEMS_INRSS=30\r\n", "USECRDATE_INRSS=TRUE\r\n",
                           "USE_EXCERPT_ON_FRONTPAGE=FALSE\r\n", "CATIDMAX=0\r\n"})
    EXPECT_NE(blog.find(line), std::string::npos) << line << blog;
  // The pending text is in stored form and has to be decoded before it can be compared.
  EXPECT_EQ(ShowMailMessage(state.pending["NOTIFICATION_MESSAGE"], 0), "%TYPE% was posted at %URL%\n%FORM_DATA%");

  // A photoblog view keeps to its own block and the photoblog's defaults.
  Load(150, 31, "CATIDMAX=7\r\nMINI_EDITOR=TRUE\r\n", 32);
  // Item 0 is saved as FALSE, while the blog above stored TRUE by default. CATIDMAX keeps its
  // stored 7 where the blog, having no such line, got 0.
  state.values["cmb_pblog_UseCreationDate"] = "0";
  state.Save();
  const std::string view = store.GetPageSettings(31);
  EXPECT_NE(view.find("CATIDMAX=7\r\nMINI_EDITOR=TRUE\r\n"), std::string::npos) << view;
  EXPECT_NE(view.find("MAX_THUMB_ON_FRONTPAGE=1\r\n"), std::string::npos) << view;
  EXPECT_NE(view.find("USECRDATE_INRSS=FALSE\r\n"), std::string::npos) << view;
  EXPECT_EQ(view.find("WALL="), std::string::npos) << "not a setting of views";
  EXPECT_EQ(view.find("BLOG_OWNER_EMAIL="), std::string::npos) << view;
}

TEST_F(SpSettingsPanelTest, ListsStoreTheirItemsValuesAndLinks) {
  Load(137, 30, "USECRDATE_INRSS=title\r\nUSE_EXCERPT_ON_FRONTPAGE=true\r\n");
  EXPECT_EQ(state.values["cmb_blogPostsOrder"], "0") << "only a database orders by title";
  // The flag takes effect with the next Load, not on values already shown, so the same block is
  // loaded again.
  mysql = true;
  Load(137, 30, "USECRDATE_INRSS=title\r\nUSE_EXCERPT_ON_FRONTPAGE=true\r\n");
  EXPECT_EQ(state.values["cmb_blogPostsOrder"], "2");
  EXPECT_EQ(state.values["chb_displayEntry"], "1");
  Load(144, 33, "");
  EXPECT_EQ(state.values["cmb_guestbooklinkedid"], "not linked");
  // The default field list is in pending right after Load, before anything is saved.
  EXPECT_NE(state.pending["GUESTBOOK_DFIELDS"].find("<field name=\"id\""), std::string::npos);
  state.Save();
  EXPECT_NE(store.GetPageSettings(33).find("LINKEDID=\r\n"), std::string::npos) << "not linked is stored empty";
  // With nothing chosen, this list stores -1, unlike the guestbook link, which is stored empty.
  Load(22, 34, "");
  EXPECT_EQ(state.values["cmb_loginpage"], "-1");
  state.Save();
  EXPECT_NE(store.GetPageSettings(34).find("LOGINID=-1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vlm::sp_panel
