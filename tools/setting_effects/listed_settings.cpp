/*
 * Gives, for each kind of special page, the settings whose effect the test's round of visits
 * cannot show, keyed by setting name, with the reason and the test that does show it. Each public
 * function builds a fresh map, starting from shared groups where kinds have settings in common and
 * adding its own through Merge. Both halves of an entry are plain strings in a fixed order, reason
 * first and test second, so swapping them would still compile.
 */
#include "tools/setting_effects/listed_settings.h"

namespace vlm::testing {
namespace {

// Reasons a setting shows no effect in its kind's round.
const ListedSetting kCategories = {
    "acts only on entries an administrator has given a category, which the round does not",
    "EntryMenuCategories.CategoriesStandBeneathThePageInTheMenuOnlyWhenSwitchedOn"};
// Shared entries like this one hold strings built at program start, so the functions here must not
// be called from another file's static initialisers, which may run earlier.
const ListedSetting kCommentBox = {"shows under an entry on the entry's own page, which the round does not open",
                                   "SocialCommentsBox.TheBoxStandsUnderEachEntryWithItsOwnAddress"};
constexpr const char* kViewPage = "acts only with a view page of the blog, which New Page makes as a page of its own";
constexpr const char* kOwnSettingsTest = "SettingEffectsServedByPhp";

// The lists below name, for each setting, why the round cannot see it, and
// the test that shows what it does; faults found and not mended yet say
// "FAULT".
Listed Merge(Listed listed, const Listed& more) {
  // Map insertion keeps a key that is already there, so on a duplicate the first list's entry
  // wins. A kind that needs a different reason for a shared setting cannot replace it by merging;
  // it has to assign the key or leave the group out.
  listed.insert(more.begin(), more.end());
  return listed;
}

Listed CategoriesAndFacebook(bool facebook) {
  // Both category settings wait on the same thing, an entry with a category, and so share one
  // entry. The flag adds the comment box for kinds that have it listed: the guestbook passes false
  // and gets two keys, the others get three.
  Listed listed = {{"CATINMENU", kCategories}, {"SUBCATINMENU", kCategories}};
  if (facebook) listed["FB_COMMENTS"] = kCommentBox;
  return listed;
}

Listed EntriesListed() {
  // The common base of the blog and the photoblog: the three keys above plus LINKEDTOVIEW. The
  // calendar starts from the smaller group instead, so a setting added here does not reach it.
  return Merge(
      CategoriesAndFacebook(true),
      {{"LINKEDTOVIEW", {kViewPage, "BackEndBlogViews.AViewShowsThePostsWithItsOwnSettingsAndLinkedPostsOpenInIt"}}});
}

// A blog's and a podcast's own: the feed's cache.
Listed FeedCacheListed() {
  // Merged into the blog's list alone; the photoblog and calendar lists do not carry this key.
  return {{"CACHE_RSS",
           {"acts on the server's files only: the feed is kept in a file and answered the same",
            "BlogPage.OrderAndFeedCache"}}};
}

// Posts are dated when written, so a round's posts are all of one day.
const ListedSetting kTimelineZoom = {"acts only on posts written days apart; the round's are all of one day",
                                     "BlogEngine.TheTimelineSpreadsPostsByTheDaysBetweenThemAsTheZoomSays"};

}  // namespace

Listed CalendarListed() {
  // The calendar's feed goes through the blog's feed writer, which scales the pictures.
  return Merge(CategoriesAndFacebook(true),
               {{"RSS_SCALEWIDTH",
                 {"acts only on an event whose text holds a picture, in a feed in HTML; the round's events have none",
                  "Php/BackEndBlog.AFeedInHtmlKeepsTheMarkupOfItsLinesAndScalesThePictures"}}});
}

Listed PhotoblogListed() {
  // Seven keys in all, four from the shared base and three of its own. The date order is listed
  // because creation and last change are equal for an unedited post, so sorting by either gives
  // the same feed; a round step that edited a post would end that reason.
  return Merge(
      EntriesListed(),
      {{"BLOG_STYLE",
        {"the style editor's text, which this test does not write", "BlogPage.PhotoblogUploadComponentAndStyleSheet"}},
       {"USECRDATE_INRSS",
        {"a photoblog post is never changed once written, so its last change is its creation and both orders agree",
         kOwnSettingsTest}},
       {"TIMELINE_ZOOM", kTimelineZoom}});
}

// Merge takes two lists, hence the nesting: four shared keys, then the feed cache, then the
// timeline, six in all.
Listed BlogListed() { return Merge(Merge(EntriesListed(), FeedCacheListed()), {{"TIMELINE_ZOOM", kTimelineZoom}}); }

// An empty map means that no survey setting is excused from showing an effect.
Listed SurveyListed() { return {}; }

Listed LoginListed() {
  // The reason depends on the sample project: if it gained a protected page, this entry would have
  // to be looked at again.
  return {{"LOGINID",
           {"acts only with a protected page to start at; the sample has none",
            "BackEndAccess.ProtectedPageLetsInTheUsersOfItsLoginPageOnly"}}};
}

Listed GuestbookListed() {
  // The form width is listed beside the theme because it has nothing to act on until a theme is
  // chosen; adding a theme to the test's program folder would undo both reasons.
  return Merge(CategoriesAndFacebook(false),
               {{"GUESTBOOK_THEME",
                 {"acts only with form themes in the program's folder; the test's has none",
                  "GuestbookPage.FormThemeWithLabelsAndWidth"}},
                {"GUESTBOOK_FORMWIDTH", {"acts only with a form theme", "GuestbookPage.FormThemeWithLabelsAndWidth"}},
                {"LINKEDID",
                 {"acts only with another guestbook to link to",
                  "GuestbookPage.ALinkedGuestbookShowsTheOtherPagesFieldsAndData"}}});
}

Listed EditableListed() {
  // The two user settings need a logged-in site user. The round's administrator login does not
  // count as one, so they share a reason and a test.
  return {{"OPACITY", {"acts only in the editor's window in a browser", "EditableEngine.TheEditorFollowsTheTab"}},
          {"USER_DEP",
           {"acts only for the site's users logged in, whom the round does not log in",
            "EditableEngine.UserDependentContentIsEachUsersOwn"}},
          {"USER_DEP_MENU",
           {"acts only for the site's users logged in, whom the round does not log in",
            "EditableEngine.UserDependentContentIsEachUsersOwn"}}};
}

Listed NewsletterListed() {
  // One entry serves five keys, because the round subscribes at most and does not open the link in
  // the mail. A round that followed the link would make all five reasons untrue together.
  const ListedSetting confirmed = {"acts only after the mailed confirmation link is followed",
                                   "NewsletterSubscriptions.MailedLinksConfirmAndOnlyTheMailedTokenUnsubscribes"};
  return {{"E-MAIL", confirmed},
          {"MAIN_MESSAGE", confirmed},
          {"AUTOREPLY_SUBJECT", confirmed},
          {"E-MAILSUBJECT_UNSUBSCRIBE", confirmed},
          {"UNSUBSCRIBE_MESSAGE", confirmed}};
}

Listed RequestListed() {
  // Both keys limit uploaded files, so neither can act until a layout offers a file field.
  const ListedSetting upload = {"acts only on a form with a file field; the shipped layouts have none",
                                "RequestHandler.PostedFormIsCheckedByTheSharedMailScript"};
  return {{"ALLOWEDEXT", upload}, {"IMASIZELIMIT", upload}};
}

Listed ListerListed(bool shop) {
  // Three entries use this one whole, while SHOP_NAME borrows its test and gives its own, narrower
  // reason.
  const ListedSetting callback = {"acts only when the payment provider calls back",
                                  "BackEndShopPayment.OnlyAConfirmedNotificationThatMatchesTheOrderMarksItPaidOnce"};
  const ListedSetting payment = {"the Payment dialog's lists, which this test does not write",
                                 "BackEndShopPayment.TheCheckoutHandsTheOrderToTheProviderWithItsFields"};
  const ListedSetting download = {"acts only on a paid order of an item with a file",
                                  "BackEndShopDownloads.APaidOrdersFileGoesToItsBuyerForItsDays"};
  // These six keys hold for shops and catalogs alike. A shop adds ten for checkout, payment and
  // downloads, making sixteen; a catalog adds three about prices, making nine.
  Listed listed = {
      {"FB_COMMENTS", kCommentBox},
      {"TOGGLE_FRAMED",
       {"acts only on a layout with a drop-down box; the shipped ones have none",
        "ShopLayout.SingleFramedTableOpenKeepsOneDropDownBoxOpen"}},
      {"LIMITBY",
       {"acts only with a yes/no field of the owner's own; the shipped fields have none",
        "ShopLayout.LimitByShowsOnlyTheItemsWithTheFieldSet"}},
      {"LINKEDID",
       {"acts only with another shop or catalog to link to", "ListerPageTest.MainPageWritesTheGroupScript"}},
      {"LINKEDPRICE",
       {"acts only with another shop or catalog to link to",
        "BackEndShopLinked.ALinkedShopSellsTheSharedItemsAtItsLinkedPrice"}},
      {"RSS_SCALEWIDTH", {"acts only on items with pictures", "BackEndShopFeed.TheNewestItemsAsRss"}},
  };
  if (shop) {
    // The result must be assigned back, since Merge works on a copy and leaves its argument as it
    // was.
    listed = Merge(listed, {{"DIS_NP_FIX",
                             {"acts only on a checkout form with a phone field, which the round's has not",
                              "ShopNightPhone.ThePaymentFormCarriesTheAdjustedNumberUnlessTheFixIsDisabled"}},
                            {"CALLBACK_NOTIFICATION_SUBJECT", callback},
                            {"CALLBACK_NOTIFICATION_MESSAGE", callback},
                            {"SEND_CALLBACKNOTIFICATIONS", callback},
                            {"SHOP_NAME", {"acts only in the payment provider's callback mail", callback.test}},
                            {"CHECKOUT_CONTROL_STRING", payment},
                            {"CHECKOUT_CALLBACK_STRING", payment},
                            {"CHECKOUT_CALLBACK_ON", payment},
                            {"DOWNLOADS_EXPIRE", download},
                            {"DOWNLOADS_METHOD", download}});
  } else {
    // Listed for the catalog alone: the reason is its layout without prices, and a shop's list
    // leaves these three keys out.
    const ListedSetting price = {"acts only where the layout shows a price; the shipped catalog layout shows none",
                                 "BackEndShopFeed.ACatalogsFeedHasItsPagesTitle"};
    listed = Merge(listed, {{"CURRENCY", price}, {"CURRENCY_FORMAT", price}, {"PRICE_DECIMALS", price}});
  }
  return listed;
}

}  // namespace vlm::testing
