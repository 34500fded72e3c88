// What a special page's settings tab shows and stores: one row per control
// or stored key, in the order the keys are written. Loading and saving are
// one loop over a kind's rows, and the tab's controls are built from the
// same rows, so a key, its control and its default are named in one place.
#pragma once
#include <span>
#include <string_view>

namespace vlm::sp_panel {

enum class RowKind {
  kSwitch,      // "TRUE"/"FALSE"
  kLimit,       // a whole number, 0 shown as "No Limit"
  kNumber,      // an up-down's position
  kScaleWidth,  // a width up-down with its "Scale Image" switch (down above 0)
  kAddress,     // an e-mail address: percent-escaped, mirrored to the project
  kText,        // a one-line text, stored as typed
  kQuotedText,  // a one-line text, quotes escaped for scripts, then percent-escaped
  kItemIndex,   // a fixed list: the item's position + 1
  kItemText,    // a list whose text is stored
  kItemValue,   // a fixed list whose items store the values of `stored`
  kItemId,      // a list of "id|text" items whose id is stored
  kMailText,    // a mail subject or message of the mail editor, stored form
  kPending,     // a text an editor changes (feed settings, layouts)
  kFixed,       // written only, computed at saving
  kLabels,      // the four label keys, written when the labels were edited
  kButton,      // a command of the tab: no key
};

// Where a row's control sits in its toolbar.
enum class Place {
  kToolbar,  // on the toolbar itself
  kPopup,    // in the pop-up its toolbar's option button opens
  kMail,     // an option of the mail editor
  kNone,     // no control of its own
};

// What a kButton row opens.
enum class Command {
  kNone,
  kMailEditor,  // the notification mail editor, mail kind in `minimum`
  kLabels,
  kFeedSettings,
  kLayout,
  kPayment,
  kData,
  kSharingHelp,   // the database sharing article on the web
  kTimeline,      // the site's timeline switched on
  kOfflineMedia,  // the site's media folder listed, files uploaded into it
};

// Values a kFixed row is written with.
inline constexpr std::string_view kFixedErrors = "@errors";       // "%ERRORS%"
inline constexpr std::string_view kFixedUrlPlus1 = "@url+1";      // the next record's address
inline constexpr std::string_view kFixedUrlPlus2 = "@url+2";      // the one after it
inline constexpr std::string_view kFixedGoogleFonts = "@gfonts";  // fonts the layout names
// Defaults of kAddress rows.
inline constexpr std::string_view kNotifyDefault = "@notify";  // the project's address
inline constexpr std::string_view kSenderDefault = "@sender";  // the project's sender
// The default of CAL_COLORS: the calendar's shipped look.
inline constexpr std::string_view kCalendarStyleDefault = "@calstyle";
// The default of a blog's or podcast's RSSSETTINGS: its stored text as a settings array.
inline constexpr std::string_view kFeedArrayDefault = "@feedarray";
// The default of BLOG_STYLE: the shared photoblog.ini's values.
inline constexpr std::string_view kPhotoblogStyleDefault = "@pblogstyle";
// The default of GUESTBOOK_DFIELDS: the default guestbook fields.
inline constexpr std::string_view kGuestbookFieldsDefault = "@guestfields";
// The default of LISTER_FIELDS: the linked page's fields, else the kind's default fields.
inline constexpr std::string_view kListerFieldsDefault = "@listerfields";
// The payment lists: a value from before the pair lists becomes a pair.
inline constexpr std::string_view kPaymentDefault = "@payment";
inline constexpr std::string_view kFixedPageFile = "@pagefile";  // the page's file name

// Where a list's items come from when they depend on the project.
inline constexpr std::string_view kDetailPages = "detailpages";
inline constexpr std::string_view kFormThemes = "formthemes";
inline constexpr std::string_view kLinkableGuestbooks = "guestbooks";
inline constexpr std::string_view kProtectedPages = "protectedpages";
inline constexpr std::string_view kLinkableListers = "listers";
inline constexpr std::string_view kOrderFields = "orderfields";  // "name|display" items
inline constexpr std::string_view kPriceFields = "pricefields";
inline constexpr std::string_view kLimitFields = "limitfields";
// The text a linking list shows for no link; stored as "".
inline constexpr std::string_view kNotLinked = "not linked";

struct SettingRow {
  std::string_view key;  // "" for commands
  RowKind kind;
  std::string_view objectName;  // the control's name; "" for none
  std::string_view caption;
  std::string_view toolbar;  // the toolbar's caption
  Place place = Place::kToolbar;
  std::string_view defaultValue;  // when the key is missing (mail texts: also when empty)
  std::string_view items = {};    // "|"-separated list items
  int minimum = 0;                // up-downs; a mail editor button's mail kind
  int maximum = 0;
  Command command = Command::kNone;
  bool forView = false;          // also a setting of the kind's view pages (148, 150)
  std::string_view source = {};  // the list's items, by the project
  std::string_view stored = {};  // kItemValue: "|"-separated stored values by item
  int onlyKind = 0;              // a setting of this page kind only
};

// Whether the row is a setting of that page kind.
bool RowApplies(const SettingRow& row, int pageType);
// Whether the list's item (from 0) is offered only to a site with a database.
bool ItemNeedsMySql(const SettingRow& row, int item);
// The item (from 0) a list of the project shows when none holds the stored text.
int FallbackItem(const SettingRow& row, int pageType);

// One ribbon page of the panel: the kinds it serves and its rows.
struct SettingsPage {
  std::string_view objectName;  // "advpage_calendar"
  std::string_view caption;     // "Calendar Settings"
  std::span<const int> kinds;
  std::span<const std::string_view> toolbars;
  std::span<const SettingRow> rows;
};

std::span<const SettingsPage> SettingsPages();
// The page serving the kind; nullptr for a kind without a settings tab.
const SettingsPage* PageForKind(int pageType);
// The tab's caption for the kind ("Podcast settings" on the blog page ...).
std::string_view CaptionForKind(int pageType);

}  // namespace vlm::sp_panel
