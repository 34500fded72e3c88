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
  kItemIndex,   // a fixed list: the item's position + 1
  kItemText,    // a list whose text is stored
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
};

// Values a kFixed row is written with.
inline constexpr std::string_view kFixedErrors = "@errors";      // "%ERRORS%"
inline constexpr std::string_view kFixedUrlPlus1 = "@url+1";     // the next record's address
inline constexpr std::string_view kFixedUrlPlus2 = "@url+2";     // the one after it
inline constexpr std::string_view kFixedGoogleFonts = "@gfonts"; // fonts the layout names
// Defaults of kAddress rows.
inline constexpr std::string_view kNotifyDefault = "@notify";  // the project's address
inline constexpr std::string_view kSenderDefault = "@sender";  // the project's sender
// The default of CAL_COLORS: the calendar's shipped look.
inline constexpr std::string_view kCalendarStyleDefault = "@calstyle";

struct SettingRow {
  std::string_view key;           // "" for commands
  RowKind kind;
  std::string_view objectName;    // the control's name; "" for none
  std::string_view caption;
  std::string_view toolbar;       // the toolbar's caption
  Place place = Place::kToolbar;
  std::string_view defaultValue;  // when the key is missing (mail texts: also when empty)
  std::string_view items = {};    // "|"-separated list items
  int minimum = 0;                // up-downs; a mail editor button's mail kind
  int maximum = 0;
  Command command = Command::kNone;
};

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
