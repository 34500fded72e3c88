/*
 * Holds the settings tab's tables as constant data: for each group of page kinds, its bars and the
 * rows that tie a block key to a control, a default and a way of storing. PageForKind leads from a
 * page kind to its table, and RowApplies then tells which of the rows count for that kind.
 * PanelState and the default lookups walk these rows, so a new setting of an existing row kind is
 * a new row here and needs no code. Keys, defaults and stored values end up in saved pages, so
 * changing one affects pages that exist already.
 */
#include "specialpages/core/settings_panel/setting_rows.h"

#include "site/core/pages/page_lookups.h"
#include "site/core/pages/page_types.h"

namespace vlm::sp_panel {
namespace {

using R = RowKind;
using P = Place;

// Goes into a row's forView field, after the command. It is written where wanted and left out
// elsewhere, so a row stays off view pages until it carries this flag. To reach the field, a row
// has to fill the ones before it, which is why many rows hold "{}, 0, 0, {}".
constexpr bool V = true;  // a setting of the view pages too

// For kLimit rows. The text is turned into a number at saving, not into a position: "25" is stored
// as 25, and "No Limit" is no number and becomes 0. Items can therefore be added or moved without
// changing what saved pages mean.
constexpr std::string_view kLimitItems =
    "No Limit|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|25|30|35|40|45|50";
// The same steps as the list above, carried on to 65. It serves the counts of posts or products on
// a page.
constexpr std::string_view kPostItems =
    "No Limit|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|25|30|35|40|45|50|55|60|65";
// Ends at 20, for the lists of recent posts and comments and for lines per entry.
constexpr std::string_view kShortItems = "No Limit|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20";
// Has no steps between "No Limit" and 10, so the smallest limit on offer is 10.
constexpr std::string_view kSidebarItems =
    "No Limit|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31";
// Used for the photoblog's gallery, whose row defaults to "0", the number behind "No Limit".
constexpr std::string_view kThumbItems = "No Limit|3|4|5|6|8|9|10|12|15|16|18|20|21|24|25|27|28|30";
// Written in stored form, with percent escapes: "%25" is an escaped percent sign, so this decodes
// to "%TYPE% notification". LoadRow puts mail texts into pending undecoded and SavedValue writes
// them back unchanged, so a default must be escaped here by hand.
constexpr std::string_view kBlogSubject = "%25TYPE%25%20notification";
// Shared, like the subject, by blogs, photoblogs and guestbooks. An edit here changes the default
// of all three tables.
constexpr std::string_view kBlogMessage = "%25TYPE%25%20was%20posted%20at%20%25URL%25%23%23%25FORM_DATA%25";
// Extensions without a dot, each closed by ";", the last one included. The row is a kText one,
// shown and stored without percent escapes, so the list is in plain text. It is a default for
// pages without the key. A page that stores its own list keeps it.
constexpr std::string_view kAllowedExtensions =
    "gif;jpg;jpeg;png;svg;mp3;swf;asf;avi;mpg;mpeg;wav;wma;mid;wmw;mov;ram;bmp;pdf;doc;docx;xls;csv;xlsx;txt;odt;zip;"
    "dwg;stp;x_t;";
// The two literals are joined by the compiler, and the break falls inside an escape: "%23%" and
// "23%25INFO%25" make "%23%23%25INFO%25". Nothing may be put between them, and an edit near the
// break has to keep both halves.
constexpr std::string_view kCalendarMessage =
    "This%20is%20notification%20from%20calendar%20generated%20by%20%25USER%25%23%23%23%23info%20sent%20to%20user%3A%23%"
    "23%25INFO%25";

// ---- Request forms (18, 19).
constexpr int kRequestKinds[] = {18, 19};
// Rows name their bar by repeating this text, so a renamed bar has to be renamed in its rows too.
// "Notification E-mails" alone stands in six rows below.
constexpr std::string_view kRequestBars[] = {"Settings", "File Uploads", "Notification E-mails"};
// The fields of a row are key, kind, control name, label, bar, place and default, then items, two
// numbers, command, view flag, item source, stored values and the one kind the row is for. Fields
// left out at the end take their defaults. Mail texts and fixed values have no control, so their
// names are empty and their place is kNone. The two REDIRECTURL rows take the addresses of the
// records one and two ids after the page, which must keep those ids. The two mail buttons run the
// same command and differ in their first number, 0 and 1.
constexpr SettingRow kRequestRows[] = {
    {"E-MAIL", R::kAddress, "ed_phprequest_adminemail", "Send Notifications to", "Notification E-mails", P::kToolbar,
     kNotifyDefault},
    {"E-MAIL_FROM", R::kAddress, "ed_phprequest_adminemail_from", "From (Email address)", "Notification E-mails",
     P::kToolbar, kSenderDefault},
    {"BCC_E-MAIL", R::kText, "ed_mail_bcc", "BCC", "Notification E-mails", P::kToolbar, ""},
    {"E-MAILSUBJECT", R::kMailText, "", "", "", P::kNone, ""},
    {"MAIN_MESSAGE", R::kMailText, "", "", "", P::kNone, "%FORM_DATA%"},
    {"FORBID_URLS", R::kSwitch, "chb_request_nourls", "Forbid url's", "Settings", P::kToolbar, "true"},
    {"REDIRECTURL", R::kFixed, "", "", "", P::kNone, kFixedUrlPlus1},
    {"REDIRECTURL2", R::kFixed, "", "", "", P::kNone, kFixedUrlPlus2},
    {"AUTOREPLY", R::kSwitch, "chb_phprequest_areply", "Enable Auto-Reply", "Notification E-mails", P::kToolbar,
     "FALSE"},
    {"AUTOREPLY_SUBJECT", R::kMailText, "", "", "", P::kNone, ""},
    {"AUTOREPLY_MESSAGE", R::kMailText, "", "", "", P::kNone, ""},
    {"ALLOWEDEXT", R::kText, "ed_allowupload", "Allowed Extensions", "File Uploads", P::kToolbar, kAllowedExtensions},
    {"IMASIZELIMIT", R::kNumber, "ud_imasizelimit", "Max. Image size (0 for no limit)", "File Uploads", P::kToolbar,
     "0", {}, 0, 2000},
    {"VALIDATION_BODY", R::kFixed, "", "", "", P::kNone, kFixedErrors},
    {"", R::kButton, "btn_request_admin_notification", "Admin Notification", "Notification E-mails", P::kToolbar, "",
     {}, 0, 0, Command::kMailEditor},
    {"", R::kButton, "AdvGlowButton4", "Auto-Reply E-mail", "Notification E-mails", P::kToolbar, "", {}, 1, 0,
     Command::kMailEditor},
};

// ---- Online editable page (20).
constexpr int kOepKinds[] = {20};
// Neither bar holds a button or a mail text. This page kind has switches and nothing else.
constexpr std::string_view kOepBars[] = {"Editor", "Settings"};
// Saving such a page sets five lines, each TRUE or FALSE. OEP_DIRECT is the one that starts as
// TRUE. For a page without the key that default applies in the tab and in SettingOrDefault alike,
// so turning it round would change pages that were never saved from the tab.
constexpr SettingRow kOepRows[] = {
    {"USER_DEP", R::kSwitch, "chb_userdepended", "User-Dependent Content", "Settings", P::kToolbar, "FALSE"},
    {"USER_DEP_MENU", R::kSwitch, "chb_usersinmenu", "Include Users In Menu", "Settings", P::kToolbar, "FALSE"},
    {"OPACITY", R::kSwitch, "chb_oepInMulltibox", "Multibox Effect", "Editor", P::kToolbar, "FALSE"},
    {"OEP_DIRECT", R::kSwitch, "chb_oepDirectEditing", "Direct Editing ", "Editor", P::kToolbar, "TRUE"},
    {"OEP_MINI", R::kSwitch, "chb_minieditor", "Mini-Editor", "Editor", P::kToolbar, "FALSE"},
};

// ---- Newsletter (133).
constexpr int kNewsletterKinds[] = {page_type::kNewsletter};
// The first two bars hold the mail settings, split by who receives the mail. The third holds the
// labels button alone.
constexpr std::string_view kNewsletterBars[] = {"Notification", "Subscriber Notification E-mails", "Advanced"};
// Mail texts with an empty default are still written, as "KEY=" with nothing after it. The labels
// row has an empty key and is treated apart: Save writes its LANGUAGE lines when the labels editor
// has left text, and otherwise keeps the stored ones. The three mail buttons carry the numbers 4,
// 2 and 3, none of which the request forms use. VALIDATION_BODY gets the text "%ERRORS%" at each
// save, whatever the block held before.
constexpr SettingRow kNewsletterRows[] = {
    {"E-MAIL", R::kAddress, "ed_mail_subscribe", "Send Notifications to", "Notification", P::kToolbar, kNotifyDefault},
    {"E-MAIL_FROM", R::kAddress, "ed_mail_subscribe_from", "From (Email address)", "Notification", P::kToolbar,
     kSenderDefault},
    {"E-MAILSUBJECT", R::kMailText, "", "", "", P::kNone, ""},
    {"E-MAILSUBJECT_UNSUBSCRIBE", R::kMailText, "", "", "", P::kNone, ""},
    {"MAIN_MESSAGE", R::kMailText, "", "", "", P::kNone, "%FORM_DATA%"},
    {"AUTOREPLY_SUBJECT", R::kMailText, "", "", "", P::kNone, ""},
    {"SUBSCRIBE_MESSAGE", R::kMailText, "", "", "", P::kNone, ""},
    {"UNSUBSCRIBE_MESSAGE", R::kMailText, "", "", "", P::kNone, ""},
    {"REDIRECTURL", R::kFixed, "", "", "", P::kNone, kFixedUrlPlus1},
    {"REDIRECTURL2", R::kFixed, "", "", "", P::kNone, kFixedUrlPlus2},
    {"VALIDATION_BODY", R::kFixed, "", "", "", P::kNone, kFixedErrors},
    {"", R::kLabels, "btn_newsletter_labels", "Labels", "Advanced", P::kToolbar, "", {}, 0, 0, Command::kLabels},
    {"", R::kButton, "btn_subscribe_adminNoticiation", "Admin Notification", "Notification", P::kToolbar, "", {}, 4,
     0, Command::kMailEditor},
    {"", R::kButton, "AdvGlowButton2", "Subscribe Confirmation", "Subscriber Notification E-mails", P::kToolbar, "", {},
     2, 0, Command::kMailEditor},
    {"", R::kButton, "AdvGlowButton9", "Unsubscribe Confirmation", "Subscriber Notification E-mails", P::kToolbar, "",
     {}, 3, 0, Command::kMailEditor},
};

// ---- Calendar (136), in the order of writing.
constexpr int kCalendarKinds[] = {page_type::kCalendar};
// The texts are padded for alignment in the source alone. The strings themselves hold no extra
// spaces.
constexpr std::string_view kCalendarBars[] = {"Layout",        "Events",   "Rss",          "Notification",
                                              "Event Manager", "Comments", "Reservations", "Tooltips"};
// Save goes through the rows from top to bottom and appends keys the block lacks, so this order is
// the order of lines in a new block. Keys already there keep their place. DEFVIEW and
// FIRST_DAY_WEEK store positions counted from 1: "Week" is position 6 from 0 and is stored as 7,
// "Monday" as 2. Inserting an item in the middle would shift the meaning of saved pages, so new
// items belong at the end. CAL_COLORS is completed on loading, and GFONTS is worked out from it at
// saving. RSSSETTINGS has no marker here and stays as stored.
constexpr SettingRow kCalendarRows[] = {
    {"DEFVIEW", R::kItemIndex, "cmb_defaultView", "Default View", "Layout", P::kToolbar, "1",
     "1 month|3 months|6 months|9 months|12 months|Month |Week|board 1 month|board 3 months|board 6 months|board 9 "
     "months|board 12 months"},
    {"FIRST_DAY_WEEK", R::kItemIndex, "cmb_firstday", "First Day", "Layout", P::kToolbar, "1", "Sunday|Monday"},
    {"NOTIFICATION_SUBJECT", R::kMailText, "", "", "", P::kNone, "%TYPE%"},
    {"NOTIFICATION_MESSAGE", R::kMailText, "", "", "", P::kNone, kCalendarMessage},
    {"MAX_ITEMS_INRSS", R::kLimit, "cmb_maxitemsRssCal", "Limit Events", "Rss", P::kPopup, "0", kLimitItems},
    {"MAX_LINES_RSSDESC", R::kLimit, "cmb_maxlinesrssCal", "Limit Lines", "Rss", P::kPopup, "0", kLimitItems},
    {"USEHTML_INRSS", R::kSwitch, "chb_cal_leavehtml_INRSS", "Use Html formatting ", "Rss", P::kPopup, "FALSE"},
    {"DATE_INRSS_DESC", R::kSwitch, "chb_calDateinsideentry", "Date inside description", "Rss", P::kPopup, "FALSE"},
    {"RSS_SCALEWIDTH", R::kScaleWidth, "ud_cal_scaleImagewidth", "Scale Image", "Rss", P::kPopup, "120", {}, 0, 300},
    {"RSSSETTINGS", R::kPending, "", "", "", P::kNone, ""},
    {"CAL_COLORS", R::kPending, "", "", "", P::kNone, kCalendarStyleDefault},
    {"GFONTS", R::kFixed, "", "", "", P::kNone, kFixedGoogleFonts},
    {"CATINMENU", R::kSwitch, "chb_gues_inmenu", "Include Categories in menu", "Events", P::kPopup, "FALSE"},
    {"SUBCATINMENU", R::kSwitch, "chb_gues_subinmenu", "Sub-categories", "Events", P::kPopup, "FALSE"},
    {"HINT_FOR_INVISIBLES", R::kSwitch, "chb_hintforinv", "Invisible Categories", "Events", P::kToolbar, "TRUE"},
    {"HIDE_EVENTS", R::kSwitch, "chb_hideexpired", "Hide expired", "Events", P::kToolbar, "FALSE"},
    {"EVENTS_REVERSED", R::kSwitch, "atb_caleventreversed", "Events reversed", "Events", P::kToolbar, "FALSE"},
    {"MW_HINTS_AS_OL", R::kSwitch, "chb_cal_eventtooltip_monthweek", "Month/Week view", "Tooltips", P::kToolbar,
     "TRUE"},
    {"MW_HINTS_INC_EVENT", R::kSwitch, "chb_cal_eventtooltip_event", "Events Info", "Tooltips", P::kToolbar, "TRUE"},
    {"MW_HINTS_AS_CAL", R::kSwitch, "chb_cal_eventtooltip_calendar", "Calendar View", "Tooltips", P::kToolbar, "TRUE"},
    {"EM_ENABLED", R::kSwitch, "chb_calendar_em", "Enable", "Event Manager", P::kToolbar, "FALSE"},
    {"EM_SHOW_ATTENDEES", R::kSwitch, "chb_showeventatt", "Show Participants", "Event Manager", P::kToolbar, "FALSE"},
    {"RESERVATIONS_ENABLED", R::kSwitch, "chb_calendar_reservations", "Enable", "Reservations", P::kToolbar, "FALSE"},
    {"", R::kLabels, "btn_cal_labels", "Labels", "Layout", P::kToolbar, "", {}, 0, 0, Command::kLabels},
    {"EM_OWNER_EMAIL", R::kAddress, "ed_calendar_email", "Send Notifications to", "Notification", P::kToolbar,
     kNotifyDefault},
    {"EM_FROM_EMAIL", R::kAddress, "ed_calendar_email_from", "From (Email address)", "Notification", P::kToolbar,
     kSenderDefault},
    {"ENABLE_COMMENTS", R::kSwitch, "chb_cal_enableComments", "Enable Comments", "Comments", P::kToolbar, "FALSE"},
    {"FORBID_URLS", R::kSwitch, "chb_cal_nourls", "Forbid url's", "Comments", P::kToolbar, "TRUE"},
    {"REQUIRE_APPROVAL", R::kSwitch, "chb_cal_requireapproval", "Require Approval", "Comments", P::kToolbar, "FALSE"},
    {"EMAIL_ENABLED", R::kSwitch, "chb_blog_EMAIL_ENABLED", "Enable e-mail ", "Comments", P::kPopup, "TRUE"},
    {"REQUIRE_EMAIL", R::kSwitch, "chb_blog_emailrequired", "E-mail Required", "Comments", P::kPopup, "TRUE"},
    {"MUST_BE_LOGGED", R::kSwitch, "chb_blog_mustbelogged", "Must Be Logged", "Comments", P::kPopup, "FALSE"},
    {"HIDE_NOT_LOGGED", R::kSwitch, "chb_blog_hidewhennotlogged", "Hide form when not logged", "Comments", P::kPopup,
     "FALSE"},
    {"FB_COMMENTS", R::kSwitch, "atb_facebookcomments", "Facebook Comments", "Comments", P::kPopup, "FALSE"},
    {"NOTIFY_COMMENT", R::kSwitch, "chb_notifyoncomment_other", "Notify on Comment", "Notification", P::kMail, "TRUE"},
    {"", R::kButton, "btn_calcolors", "Layout", "Layout", P::kToolbar, "", {}, 0, 0, Command::kLayout},
    {"", R::kButton, "btn_cal_rss", "Feed Settings", "Rss", P::kToolbar, "", {}, 0, 0, Command::kFeedSettings},
    {"", R::kButton, "btn_cal_admin_notification", "Notification E-mail", "Notification", P::kToolbar, "", {}, 9, 0,
     Command::kMailEditor},
};

// ---- Survey (147).
constexpr int kSurveyKinds[] = {page_type::kSurvey};
// Five of the rows below sit in "Notification" and the labels button sits in "Advanced".
constexpr std::string_view kSurveyBars[] = {"Notification", "Advanced"};
// The mail subject and message are given with percent escapes, as they are stored:
// "Survey%20Notification" reads "Survey Notification" once decoded. The sender and the recipient
// take different project addresses as defaults, picked by the two markers. An address typed here
// is also offered to the project at saving, so it can become the default of other pages.
constexpr SettingRow kSurveyRows[] = {
    {"E-MAIL", R::kAddress, "ed_mail_survey", "Send Notifications to", "Notification", P::kToolbar, kNotifyDefault},
    {"E-MAIL_FROM", R::kAddress, "ed_mail_survey_from", "From (Email address)", "Notification", P::kToolbar,
     kSenderDefault},
    {"NOTIFY", R::kSwitch, "btn_surveynotify", "Notify On Survey", "Notification", P::kToolbar, "TRUE"},
    {"E-MAILSUBJECT", R::kMailText, "", "", "", P::kNone, "Survey%20Notification"},
    {"E-MAILMESSAGE", R::kMailText, "", "", "", P::kNone, "%25SURVEY_DATA%25"},
    {"", R::kLabels, "btn_survey_labels", "Labels", "Advanced", P::kToolbar, "", {}, 0, 0, Command::kLabels},
    {"", R::kButton, "btn_survey_admin_notification", "Notification E-mail", "Notification", P::kToolbar, "", {}, 10,
     0, Command::kMailEditor},
};

// ---- Blog and podcast (137, 143) and blog views (148), in the order of writing.
constexpr int kBlogKinds[] = {page_type::kBlog, page_type::kPodcast, page_type::kBlogEntry};
// One set of bars for three page kinds. On a view page the rows of "Notification", "Comments",
// "Rss" and "Media" do not apply, since none of them carries the view flag.
constexpr std::string_view kBlogBars[] = {"Notification", "Options", "Comments", "Rss", "Media", "Timeline"};
// Rows without V are neither loaded nor saved for a blog view, so such keys in a view's block stay
// untouched. CATIDMAX has no control: its value is kept under the key itself and written back as a
// number. kItemValue rows pair two lists by position, items shown and values stored, which must
// stay equally long: "creation date" is item 1 and stores "TRUE". The third item of the posts
// order, "title", needs a database, and ItemNeedsMySql knows it by control name and position. The
// feed text is built from one template for podcasts and another for blogs.
constexpr SettingRow kBlogRows[] = {
    {"CATIDMAX", R::kNumber, "", "", "", P::kNone, "0"},
    {"MINI_EDITOR", R::kSwitch, "chb_blog_mini_editor", "Use Mini-Editor", "Options", P::kToolbar, "FALSE"},
    {"BLOG_OWNER_EMAIL", R::kAddress, "ed_blogpodcast_email", "Send Notifications to", "Notification", P::kToolbar,
     kNotifyDefault},
    {"COLUMNS", R::kNumber, "ud_cmb_blogpodcast_columns", "Columns", "Options", P::kToolbar, "1", {}, 1, 10, {}, V},
    {"LINKEDTOVIEW", R::kItemText, "cmb_linkedtoview", "Linked to", "Options", P::kToolbar, "", {}, 0, 0, {}, V,
     kDetailPages},
    {"BLOG_FROM_EMAIL", R::kAddress, "ed_blogpodcast_email_from", "From (Email address)", "Notification",
     P::kToolbar, kSenderDefault},
    {"MAX_ENTRIES_ONPAGE", R::kLimit, "cmb_limitposts", "Limit Posts", "Options", P::kToolbar, "5", kPostItems, 0,
     0, {}, V},
    {"TIMELINE_ZOOM", R::kNumber, "ud_timelinezoom_blog", "Zoom ", "Timeline", P::kToolbar, "0", {}, -10, 10, {}, V},
    {"MAX_SIDEBAR_ENTRIES_LEN", R::kLimit, "cmb_limit_sidebar_letters", "Limit Sidebar", "Options", P::kPopup, "0",
     kSidebarItems, 0, 0, {}, V},
    {"MAX_RECENT_ENTRIES", R::kLimit, "cmb_limitrecentposts", "Recent Posts", "Options", P::kToolbar, "5",
     kShortItems, 0, 0, {}, V},
    {"MAX_RECENT_COMMENTS", R::kLimit, "cmb_limitrecentcomments", "Comments", "Options", P::kToolbar, "5",
     kShortItems, 0, 0, {}, V},
    {"TL_REVERSED", R::kSwitch, "chb_timeline_reversed_blog", "Reversed", "Timeline", P::kToolbar, "FALSE", {}, 0, 0,
     {}, V},
    {"REVERSED", R::kSwitch, "chb_allblogs_reversed", "Reverse Posts", "Options", P::kPopup, "FALSE", {}, 0, 0, {}, V},
    {"CATINMENU", R::kSwitch, "chb_allblogs_inmenu", "Include Categories in menu", "Options", P::kPopup, "FALSE", {},
     0, 0, {}, V},
    {"SUBCATINMENU", R::kSwitch, "chb_allblogs_subinmenu", "Sub-categories", "Options", P::kPopup, "FALSE", {}, 0, 0,
     {}, V},
    {"MAX_LINES_PERENTRY", R::kLimit, "cmb_blogpodcast_limitlinesinentry", "Limit Lines", "Options", P::kToolbar,
     "10", kShortItems, 0, 0, {}, V},
    {"USE_EXCERPT_ON_FRONTPAGE", R::kItemValue, "chb_displayEntry", "Content", "Options", P::kToolbar, "false",
     "display post content|display excerpt", 0, 0, {}, V, {}, "FALSE|TRUE"},
    {"USE_EXCERPT_IN_RSS", R::kItemValue, "chb_rssUseEntryContent", "In Rss Feed", "Rss", P::kToolbar, "false",
     "use post content|use excerpts", 0, 0, {}, false, {}, "FALSE|TRUE"},
    {"CACHE_RSS", R::kSwitch, "chb_cacheRSS", "Cache RSS", "Rss", P::kToolbar, "false"},
    {"USECRDATE_INRSS", R::kItemValue, "cmb_blogPostsOrder", "Posts Order", "Options", P::kToolbar, "TRUE",
     "last modification date|creation date|title", 0, 0, {}, V, {}, "FALSE|TRUE|title"},
    {"USEHTML_INRSS", R::kSwitch, "chb_allblogs_leavehtml_INRSS", "Use Html formatting ", "Rss", P::kPopup, "FALSE"},
    {"FB_COMMENTS", R::kSwitch, "atb_facebookcomments", "Facebook Comments", "Comments", P::kPopup, "FALSE"},
    {"MAX_ITEMS_INRSS", R::kLimit, "cmb_blogpodcast_maxitemsRss", "Limit Posts", "Rss", P::kPopup, "30", kLimitItems},
    {"MAX_LINES_RSSDESC", R::kLimit, "cmb_rss_blogpodcast_limitlines", "Limit Lines", "Rss", P::kPopup, "5",
     kLimitItems},
    {"RSS_SCALEWIDTH", R::kScaleWidth, "ud_blogpodcast_scaleImagewidth", "Scale Image", "Rss", P::kPopup, "120", {},
     0, 300},
    {"EMAIL_ENABLED", R::kSwitch, "chb_blog_EMAIL_ENABLED", "Enable e-mail ", "Comments", P::kPopup, "TRUE"},
    {"REQUIRE_EMAIL", R::kSwitch, "chb_blog_emailrequired", "E-mail Required", "Comments", P::kPopup, "TRUE"},
    {"MUST_BE_LOGGED", R::kSwitch, "chb_blog_mustbelogged", "Must Be Logged", "Comments", P::kPopup, "FALSE"},
    {"HIDE_NOT_LOGGED", R::kSwitch, "chb_blog_hidewhennotlogged", "Hide form when not logged", "Comments", P::kPopup,
     "FALSE"},
    {"ENABLE_COMMENTS", R::kSwitch, "chb_blogpodcast_enableComments", "Enable Comments", "Comments", P::kToolbar,
     "TRUE"},
    {"FORBID_URLS", R::kSwitch, "chb_blogpodcast_nourls", "Forbid url's", "Comments", P::kToolbar, "TRUE"},
    {"REQUIRE_APPROVAL", R::kSwitch, "chb_blogpodcast_requireapproval", "Require Approval", "Comments", P::kToolbar,
     "FALSE"},
    {"NOTIFY_POST", R::kSwitch, "chcb_notifynewpost", "Notify on New Post", "Notification", P::kMail, "TRUE"},
    {"NOTIFY_COMMENT", R::kSwitch, "chb_notifyoncomment_blog", "Notify on Comment", "Notification", P::kMail, "TRUE"},
    {"NOTIFY_TRACK", R::kSwitch, "chb_notifyontrackback", "Notify on Trackback", "Notification", P::kMail, "TRUE"},
    {"NOTIFICATION_SUBJECT", R::kMailText, "", "", "", P::kNone, kBlogSubject},
    {"NOTIFICATION_MESSAGE", R::kMailText, "", "", "", P::kNone, kBlogMessage},
    {"", R::kLabels, "btn_blog_labels", "Labels", "Options", P::kToolbar, "", {}, 0, 0, Command::kLabels},
    {"RSSSETTINGS", R::kPending, "", "", "", P::kNone, kFeedArrayDefault},
    {"", R::kButton, "btn_blog_rss", "Feed Settings", "Rss", P::kToolbar, "", {}, 0, 0, Command::kFeedSettings},
    {"", R::kButton, "btn_blog_offlinemedia", "Offline Media", "Media", P::kToolbar, "", {}, 0, 0,
     Command::kOfflineMedia},
    {"", R::kButton, "btn_blog_timeline", "Enable Timeline", "Timeline", P::kToolbar, "", {}, 0, 0,
     Command::kTimeline},
    {"", R::kButton, "btn_blog_admin_notification", "Notification E-mail", "Notification", P::kToolbar, "", {}, 6, 0,
     Command::kMailEditor},
};

// ---- Photoblog (138) and photoblog views (150).
constexpr int kPhotoblogKinds[] = {page_type::kPhotoblog, page_type::kPhotoblogEntry};
// Like the blog's bars, but with "Gallery" in place of "Media".
constexpr std::string_view kPhotoblogBars[] = {"Notification", "Comments", "Rss", "Options", "Gallery", "Timeline"};
// Many keys are the blog's, yet the view flags differ: CATIDMAX and MINI_EDITOR apply to photoblog
// views but not to blog views, while for TIMELINE_ZOOM and TL_REVERSED it is the other way round.
// Compare both tables before copying a row. The posts order has two items here and its own control
// name, so the database rule for "title" does not touch it. A blank BLOG_STYLE is filled on
// loading from the "values" section of photoblog.ini and trimmed at saving. The timeline zoom runs
// from -10 to 10, so 0 is its middle, not a switch for off.
constexpr SettingRow kPhotoblogRows[] = {
    {"CATIDMAX", R::kNumber, "", "", "", P::kNone, "0", {}, 0, 0, {}, V},
    {"BLOG_OWNER_EMAIL", R::kAddress, "ed_pblog_email", "Send Notifications to", "Notification", P::kToolbar,
     kNotifyDefault},
    {"BLOG_FROM_EMAIL", R::kAddress, "ed_pblog_email_from", "From (Email address)", "Notification", P::kToolbar,
     kNotifyDefault},
    {"TIMELINE_ZOOM", R::kNumber, "ud_timelinezoom_pblog", "Zoom ", "Timeline", P::kToolbar, "0", {}, -10, 10},
    {"TIMELINE_TSIZE", R::kNumber, "ud_timelinezoom_tsize", "Thumb size", "Timeline", P::kToolbar, "60", {}, 40, 120},
    {"MINI_EDITOR", R::kSwitch, "chb_pblog_mini_editor", "Use Mini-Editor", "Options", P::kToolbar, "FALSE", {}, 0, 0,
     {}, V},
    {"EMAIL_ENABLED", R::kSwitch, "chb_blog_EMAIL_ENABLED", "Enable e-mail ", "Comments", P::kPopup, "TRUE"},
    {"REQUIRE_EMAIL", R::kSwitch, "chb_blog_emailrequired", "E-mail Required", "Comments", P::kPopup, "TRUE"},
    {"MUST_BE_LOGGED", R::kSwitch, "chb_blog_mustbelogged", "Must Be Logged", "Comments", P::kPopup, "FALSE"},
    {"HIDE_NOT_LOGGED", R::kSwitch, "chb_blog_hidewhennotlogged", "Hide form when not logged", "Comments", P::kPopup,
     "FALSE"},
    {"MAX_THUMB_ON_FRONTPAGE", R::kLimit, "cmb_limitposts_pblog", "Limit Posts", "Options", P::kToolbar, "1",
     kPostItems, 0, 0, {}, V},
    {"MAX_THUMB_ON_ARCHIVEPAGE", R::kLimit, "cmb_photoblog_limitgallery_thumbs", "Thumbnails", "Gallery",
     P::kToolbar, "0", kThumbItems},
    {"DESC_INRSS", R::kSwitch, "chb_pblog_DESC_INRSS", "Post content inside Rss", "Rss", P::kPopup, "TRUE"},
    {"LARGE_INRSS", R::kSwitch, "btn_uselargeimage", "Use Large Image", "Rss", P::kPopup, "FALSE"},
    {"NOTIFY_COMMENT", R::kSwitch, "chb_notifyoncomment_other", "Notify on Comment", "Notification", P::kMail, "TRUE"},
    {"MAX_RECENT_ENTRIES", R::kLimit, "cmb_limitrecentposts_pblog", "Recent Posts", "Options", P::kToolbar, "5",
     kShortItems, 0, 0, {}, V},
    {"MAX_RECENT_COMMENTS", R::kLimit, "cmb_limitrecentcomments_pblog", "Comments", "Options", P::kToolbar, "5",
     kShortItems, 0, 0, {}, V},
    {"MAX_SIDEBAR_ENTRIES_LEN", R::kLimit, "cmb_limit_sidebar_letters", "Limit Sidebar", "Options", P::kPopup, "0",
     kSidebarItems, 0, 0, {}, V},
    {"TL_REVERSED", R::kSwitch, "chb_timeline_reversed_pblog", "Reversed", "Timeline", P::kToolbar, "FALSE"},
    {"REVERSED", R::kSwitch, "chb_allblogs_reversed", "Reverse Posts", "Options", P::kPopup, "FALSE", {}, 0, 0, {}, V},
    {"CATINMENU", R::kSwitch, "chb_allblogs_inmenu", "Include Categories in menu", "Options", P::kPopup, "FALSE", {},
     0, 0, {}, V},
    {"SUBCATINMENU", R::kSwitch, "chb_allblogs_subinmenu", "Sub-categories", "Options", P::kPopup, "FALSE", {}, 0, 0,
     {}, V},
    {"USECRDATE_INRSS", R::kItemValue, "cmb_pblog_UseCreationDate", "Posts Order", "Options", P::kToolbar, "TRUE",
     "last modification date|creation date", 0, 0, {}, V, {}, "FALSE|TRUE"},
    {"USEHTML_INRSS", R::kSwitch, "chb_allblogs_leavehtml_INRSS", "Use Html formatting ", "Rss", P::kPopup, "FALSE"},
    {"FB_COMMENTS", R::kSwitch, "atb_facebookcomments", "Facebook Comments", "Comments", P::kPopup, "FALSE"},
    {"MAX_ITEMS_INRSS", R::kLimit, "cmb_blogpodcast_maxitemsRss", "Limit Posts", "Rss", P::kPopup, "30", kLimitItems},
    {"MAX_LINES_RSSDESC", R::kLimit, "cmb_rss_blogpodcast_limitlines", "Limit Lines", "Rss", P::kPopup, "5",
     kLimitItems},
    {"WALL", R::kSwitch, "btn_wall", "Wall", "Gallery", P::kToolbar, "FALSE"},
    {"ENABLE_COMMENTS", R::kSwitch, "chb_pblog_enableComments", "Enable Comments", "Comments", P::kToolbar, "TRUE"},
    {"FORBID_URLS", R::kSwitch, "chb_pblog_nourls", "Forbid url's", "Comments", P::kToolbar, "TRUE"},
    {"REQUIRE_APPROVAL", R::kSwitch, "chb_pblog_requireapproval", "Require Approval", "Comments", P::kToolbar,
     "FALSE"},
    {"NOTIFICATION_SUBJECT", R::kMailText, "", "", "", P::kNone, kBlogSubject},
    {"NOTIFICATION_MESSAGE", R::kMailText, "", "", "", P::kNone, kBlogMessage},
    {"", R::kLabels, "btn_pblog_labels", "Labels", "Options", P::kToolbar, "", {}, 0, 0, Command::kLabels},
    {"RSSSETTINGS", R::kPending, "", "", "", P::kNone, ""},
    {"BLOG_STYLE", R::kPending, "", "", "", P::kNone, kPhotoblogStyleDefault},
    {"LINKEDTOVIEW", R::kItemText, "cmb_linkedtoview_pblog", "Linked to", "Options", P::kToolbar, "", {}, 0, 0, {}, V,
     kDetailPages},
    {"COLUMNS", R::kNumber, "ud_cmb_photoblog_columns", "Columns", "Options", P::kToolbar, "1", {}, 1, 10, {}, V},
    {"", R::kButton, "btn_pblog_style", "Layout", "Gallery", P::kToolbar, "", {}, 0, 0, Command::kLayout},
    {"", R::kButton, "btn_pblog_offlineimages", "Offline Images", "Gallery", P::kToolbar, "", {}, 0, 0,
     Command::kOfflineMedia},
    {"", R::kButton, "btn_pblog_rss", "Feed Settings", "Rss", P::kToolbar, "", {}, 0, 0, Command::kFeedSettings},
    {"", R::kButton, "btn_pblog_timeline", "Enable Timeline", "Timeline", P::kToolbar, "", {}, 0, 0,
     Command::kTimeline},
    {"", R::kButton, "btn_pblog_admin_notification", "Notification E-mail", "Notification", P::kToolbar, "", {}, 6, 0,
     Command::kMailEditor},
};

// ---- Guestbook (144).
constexpr int kGuestbookKinds[] = {page_type::kGuestbook};
// The keys keep the BLOG_ names of the blog table, but the bars are the guestbook's own, with most
// limits under "Frontpage".
constexpr std::string_view kGuestbookBars[] = {"Notification", "Posts And Comments", "Rss", "Frontpage"};
// Theme, label position and link are kItemText rows: the chosen text itself is stored, so their
// items may change order freely, but renaming one cuts off pages that stored the old text.
// LINKEDID shows "not linked" and stores that choice as an empty text. The form width is a text
// row, not a number, because its default is "auto". GUESTBOOK_DFIELDS gets the default field list
// when the stored text is empty. Control names such as chb_notifyoncomment_other recur in other
// tables, which is harmless because Load clears the values first. Within one table a name must
// stand once for a page kind.
constexpr SettingRow kGuestbookRows[] = {
    {"GUESTBOOK_DFIELDS", R::kPending, "", "", "", P::kNone, kGuestbookFieldsDefault},
    {"CATIDMAX", R::kNumber, "", "", "", P::kNone, "0"},
    {"EMAIL_ENABLED", R::kSwitch, "chb_guestbook_EMAIL_ENABLED", "Enable E-mail Field", "Posts And Comments",
     P::kToolbar, "TRUE"},
    {"MINI_EDITOR", R::kSwitch, "chb_guestb_mini_editor", "Use Mini-Editor", "Posts And Comments", P::kToolbar,
     "FALSE"},
    {"GUESTBOOK_THEME", R::kItemText, "cmb_guestbook_themes", "Form Theme", "Frontpage", P::kToolbar, "", {}, 0, 0, {},
     false, kFormThemes},
    {"GUESTBOOK_THEME_LABELS", R::kItemText, "cmb_guestbook_labels", "Labels", "Frontpage", P::kToolbar, "top",
     "top|left|inside"},
    {"GUESTBOOK_FORMWIDTH", R::kText, "ed_guestbook_formwidth", "Form Width", "Frontpage", P::kToolbar, "auto"},
    {"CATINMENU", R::kSwitch, "chb_gues_inmenu", "Include Categories in menu", "Posts And Comments", P::kPopup,
     "FALSE"},
    {"SUBCATINMENU", R::kSwitch, "chb_gues_subinmenu", "Sub-categories", "Posts And Comments", P::kPopup, "FALSE"},
    {"LINKEDID", R::kItemText, "cmb_guestbooklinkedid", "Linked ID", "Posts And Comments", P::kPopup, "not linked",
     {}, 0, 0, {}, false, kLinkableGuestbooks},
    {"BLOG_OWNER_EMAIL", R::kAddress, "ed_guestbook_email", "Send Notifications to", "Notification", P::kToolbar,
     kNotifyDefault},
    {"BLOG_FROM_EMAIL", R::kAddress, "ed_guestbook_email_from", "From (Email address)", "Notification", P::kToolbar,
     kNotifyDefault},
    {"MAX_ENTRIES_ONPAGE", R::kLimit, "cmb_guestbook_posts", "Limit Posts", "Frontpage", P::kToolbar, "5",
     kPostItems},
    {"MAX_RECENT_ENTRIES", R::kLimit, "cmb_limitrecentposts_guest", "Recent Posts", "Frontpage", P::kToolbar, "5",
     kShortItems},
    {"MAX_RECENT_COMMENTS", R::kLimit, "cmb_limitrecentcomments_guest", "Comments", "Frontpage", P::kToolbar, "5",
     kShortItems},
    {"MAX_LINES_PERENTRY", R::kLimit, "cmb_guestbook_limitlinesinentry", "Limit Lines", "Frontpage", P::kToolbar,
     "10", kShortItems},
    {"MAX_ITEMS_INRSS", R::kLimit, "cmb_guestbook_maxitemsRss", "Limit Posts", "Rss", P::kToolbar, "30", kLimitItems},
    {"MAX_LINES_RSSDESC", R::kLimit, "cmb_rss_guestbook_limitlines", "Limit Lines", "Rss", P::kToolbar, "5",
     kLimitItems},
    {"ENABLE_COMMENTS", R::kSwitch, "chb_guestbook_enableComments", "Enable Comments", "Posts And Comments",
     P::kToolbar, "TRUE"},
    {"FORBID_URLS", R::kSwitch, "chb_guestbook_nourl", "Forbid url's", "Posts And Comments", P::kToolbar, "TRUE"},
    {"REQUIRE_APPROVAL", R::kSwitch, "chb_guestbook_requireapproval", "Require Approval", "Posts And Comments",
     P::kToolbar, "FALSE"},
    {"NOTIFICATION_SUBJECT", R::kMailText, "", "", "", P::kNone, kBlogSubject},
    {"NOTIFICATION_MESSAGE", R::kMailText, "", "", "", P::kNone, kBlogMessage},
    {"", R::kLabels, "btn_guestbook_labels", "Labels", "Frontpage", P::kToolbar, "", {}, 0, 0, Command::kLabels},
    {"RSSSETTINGS", R::kPending, "", "", "", P::kNone, ""},
    {"NOTIFY_COMMENT", R::kSwitch, "chb_notifyoncomment_other", "Notify on Comment", "Notification", P::kMail, "TRUE"},
    {"", R::kButton, "btn_guestbook_rss", "Feed Settings", "Rss", P::kToolbar, "", {}, 0, 0, Command::kFeedSettings},
    {"", R::kButton, "btn_guestbook_data", "Data", "Posts And Comments", P::kToolbar, "", {}, 0, 0, Command::kData},
    {"", R::kButton, "lbl_guestbook_sharing", "DATABASE SHARING (click to read)", "Posts And Comments", P::kPopup,
     "", {}, 0, 0, Command::kSharingHelp},
    {"", R::kButton, "btn_gboek_admin_notification", "Notification E-mail", "Notification", P::kToolbar, "", {}, 5, 0,
     Command::kMailEditor},
};

// ---- Login page (22).
constexpr int kLoginKinds[] = {22};
constexpr std::string_view kLoginBars[] = {"Login Page Settings"};
// The single row keeps the value as text: kItemId goes through LoadRow and SavedValue without
// being turned into a position, apart from being cut to a single line at saving. Its default is a
// marker and its items come from a named source, since the choice depends on the pages of the
// project and cannot be listed here.
constexpr SettingRow kLoginRows[] = {
    {"LOGINID", R::kItemId, "cmb_loginpage", "Start Page", "Login Page Settings", P::kToolbar, kFirstProtectedPage, {},
     0, 0, {},
     false, kProtectedPages},
};

// ---- Shops (181) and catalogs (190): both kinds' keys in the order of
// writing, with the shop's own (S) and the catalog's own (C) among them.
constexpr int kListerKinds[] = {page_type::kShop, page_type::kCatalog};
// Covers both kinds. "Shop Settings" and "Catalog Settings" hold just the buttons limited to one
// kind, so a shop has no rows in the catalog's bar and a catalog none in the shop's.
constexpr std::string_view kListerBars[] = {"Shop Settings", "Catalog Settings", "Settings", "Categories Page",
                                            "Front Page", "Notification", "Rss", "Comments"};
// Written into a row's last field, onlyKind, which RowApplies compares with the page kind. A row
// that leaves the field out has 0 there and belongs to shops and catalogs alike.
constexpr int S = page_type::kShop;
constexpr int C = page_type::kCatalog;
// The comment mail is sent for either kind, so its two rows carry no kind, unlike the order and
// callback texts.
constexpr std::string_view kCommentSubject = "Comment";
constexpr std::string_view kCommentMessage = "Comment%20was%20posted%3A%23%23%25comment%25%23%23approve%20it%20%3A%20%25approveurl%25";
// In stored form like the other mail texts. The first break splits an escape, "%" and "20here",
// which the compiler joins to "%20here".
constexpr std::string_view kOrderMessage =
    "This%20is%20%25PAYMENT_TYPE%25%20notification%20from%20shop%23%23you%20can%20find%20more%20info%20about%20orders%"
    "20here%3A%20%25ORDERS_LINK%25%23%23Order%20Id%3D%25ORDER_ID%25%23%23%25FORM_DATA%25%23%23%25SHOP_CART%25";
// Here the break splits a placeholder: "%25ABSUR" and "L%25" join to "%25ABSURL%25". A search for
// the whole name will not find it in this text.
constexpr std::string_view kCallbackMessage =
    "This%20is%20notification%20from%20%25SHOP_NAME%25%2E%20%23%23More%20info%20about%20orders%20here%3A%23%23%25ABSUR"
    "L%25%23%23%23%23info%20received%20from%20payment%20provider%3A%23%23%25INFO%25";
// LISTER_FIELDS comes first but depends on LINKEDID far below, which works because LoadRow reads
// the link from the block and not from the values. The three CHECKOUT rows are upgraded on loading
// with the help of PROVIDER, a key without a row, so Save leaves it alone. SHOP_NAME and CURRENCY
// are quoted texts, stored with quotes and other signs escaped. For CURRENCY_FORMAT the stored
// number equals the position: "1 000,00" is item 3 and stores "3". SHOP_PAGE_NAME takes the page's
// file name anew at each save.
constexpr SettingRow kListerRows[] = {
    {"LISTER_FIELDS", R::kPending, "", "", "", P::kNone, kListerFieldsDefault},
    {"TOGGLE_FRAMED", R::kSwitch, "chb_lister_singleframedopen", "Single Framed Table open", "Settings", P::kPopup,
     "FALSE"},
    {"RSSSETTINGS", R::kPending, "", "", "", P::kNone, kFeedArrayDefault},
    {"SHOP_PAGE_NAME", R::kFixed, "", "", "", P::kNone, kFixedPageFile},
    {"CATCOLUMNS", R::kNumber, "ud_CATCOLUMNS", "Columns", "Categories Page", P::kToolbar, "1", {}, 1, 10},
    {"CATCOLUMNS_AUTO", R::kSwitch, "chb_columnsAuto", "Auto", "Categories Page", P::kToolbar, "FALSE"},
    {"NOTIFY_COMMENT", R::kSwitch, "chb_notifyoncomment_other", "Notify on Comment", "Notification", P::kMail, "TRUE"},
    {"COUPONS_ONLYCHECKOUT", R::kSwitch, "chb_couponsoncheckoutonly", "Coupons on Check-out only", "Settings",
     P::kPopup, "TRUE", {}, 0, 0, {}, false, {}, {}, S},
    {"SHOP_ADMIN_MAIL", R::kAddress, "ed_shop_admin_mail", "Send Notifications to", "Notification", P::kToolbar,
     kNotifyDefault},
    {"SHOP_FROM_MAIL", R::kAddress, "ed_shop_admin_mail_from", "From (Email address)", "Notification", P::kToolbar,
     kSenderDefault},
    {"SHOP_NAME", R::kQuotedText, "ed_shop_name", "Shop Name", "Settings", P::kPopup, "", {}, 0, 0, {}, false, {}, {},
     S},
    {"NOTIFICATION_SUBJECT", R::kMailText, "", "", "", P::kNone, "%25PAYMENT_TYPE%25%20order", {}, 0, 0, {}, false,
     {}, {}, S},
    {"NOTIFICATION_MESSAGE", R::kMailText, "", "", "", P::kNone, kOrderMessage, {}, 0, 0, {}, false, {}, {}, S},
    {"CALLBACK_NOTIFICATION_SUBJECT", R::kMailText, "", "", "", P::kNone, "%TYPE%", {}, 0, 0, {}, false, {}, {}, S},
    {"CALLBACK_NOTIFICATION_MESSAGE", R::kMailText, "", "", "", P::kNone, kCallbackMessage, {}, 0, 0, {}, false, {},
     {}, S},
    {"COMMENT_NOTIFICATION_SUBJECT", R::kMailText, "", "", "", P::kNone, kCommentSubject},
    {"COMMENT_NOTIFICATION_MESSAGE", R::kMailText, "", "", "", P::kNone, kCommentMessage},
    {"MAX_ITEMS_INRSS", R::kLimit, "cmb_shop_maxitemsRss", "Limit Products", "Rss", P::kPopup, "30", kLimitItems},
    {"RSS_SCALEWIDTH", R::kScaleWidth, "ud_shop_scaleImagewidth", "Scale Image", "Rss", P::kPopup, "120", {}, 0, 300},
    {"COLUMNS", R::kNumber, "ud_MainPageColumns", "Columns", "Front Page", P::kToolbar, "1", {}, 1, 10},
    {"ORDERBY", R::kItemText, "cmb_OrderBy", "Order products", "Categories Page", P::kToolbar, "", {}, 0, 0, {},
     false, kOrderFields},
    {"ORDERBY2", R::kItemText, "cmb_OrderByII", "Order products II", "Categories Page", P::kToolbar, "", {}, 0, 0, {},
     false, kOrderFields},
    {"FRONTHORDIRECTION", R::kItemValue, "cmb_columndirecction", "Direction", "Front Page", P::kToolbar, "0",
     "vertical|horizontal|horizontal+", 0, 0, {}, false, {}, "0|1|2"},
    {"DESCENDING", R::kSwitch, "chb_descending", "Desc.", "Categories Page", P::kToolbar, "FALSE"},
    {"DESCENDING2", R::kSwitch, "chb_descending2", "Desc.", "Categories Page", P::kToolbar, "FALSE"},
    {"MAXRECORDS", R::kLimit, "cmb_maxperpage", "Products/page", "Categories Page", P::kToolbar, "0", kPostItems},
    {"", R::kLabels, "btn_lister_labels", "Labels", "Front Page", P::kToolbar, "", {}, 0, 0, Command::kLabels},
    {"ENABLE_COMMENTS", R::kSwitch, "chb_shop_enableComments", "Enable Comments", "Comments", P::kToolbar, "TRUE"},
    {"FORBID_URLS", R::kSwitch, "chb_shop_nourls", "Forbid url's", "Comments", P::kToolbar, "TRUE"},
    {"REQUIRE_APPROVAL", R::kSwitch, "chb_shop_requireapproval", "Require Approval", "Comments", P::kToolbar, "FALSE"},
    {"RATING", R::kSwitch, "chb_shop_rating", "Comments Rating", "Comments", P::kToolbar, "FALSE"},
    {"EMAIL_ENABLED", R::kSwitch, "chb_blog_EMAIL_ENABLED", "Enable e-mail ", "Comments", P::kPopup, "TRUE"},
    {"REQUIRE_EMAIL", R::kSwitch, "chb_blog_emailrequired", "E-mail Required", "Comments", P::kPopup, "TRUE"},
    {"MUST_BE_LOGGED", R::kSwitch, "chb_blog_mustbelogged", "Must Be Logged", "Comments", P::kPopup, "FALSE"},
    {"HIDE_NOT_LOGGED", R::kSwitch, "chb_blog_hidewhennotlogged", "Hide form when not logged", "Comments", P::kPopup,
     "FALSE"},
    {"FB_COMMENTS", R::kSwitch, "atb_facebookcomments", "Facebook Comments", "Comments", P::kPopup, "FALSE"},
    {"CATINMENU", R::kSwitch, "btn_includecatinmenu", "Categories in menu", "Settings", P::kPopup, "TRUE"},
    {"SUBCATINMENU", R::kSwitch, "btn_includesubcatinmenu", "Sub-categories", "Settings", P::kPopup, "TRUE"},
    {"LINKEDID", R::kItemText, "cmb_inked_id", "Linked ID", "Settings", P::kPopup, "", {}, 0, 0, {}, false,
     kLinkableListers},
    // Prices show their cents until the owner chooses otherwise.
    {"PRICE_DECIMALS", R::kNumber, "ud_shopdecimals", "Decimals", "Settings", P::kPopup, "2", {}, 0, 9},
    {"LIMITBY", R::kItemText, "cmb_listerlimitby", "Limit by", "Settings", P::kPopup, "", {}, 0, 0, {}, false,
     kLimitFields},
    {"LINKEDPRICE", R::kItemText, "cmb_linkedprice", "Linked Price", "Settings", P::kPopup, "", {}, 0, 0, {}, false,
     kPriceFields},
    {"CURRENCY", R::kQuotedText, "cmb_currency_wide", "Currency", "Settings", P::kPopup, "USD",
     "USD|EUR|CAD|GBP|JPY|CHF"},
    {"CURRENCY_FORMAT", R::kItemValue, "lister_currencyFormat", "Currency Format", "Settings", P::kPopup, "0",
     "1,000.00|1.000,00|1 000.00|1 000,00|1000.00|1000,00", 0, 0, {}, false, {}, "0|1|2|3|4|5"},
    {"VATEXC", R::kSwitch, "chb_excmode", "VAT EXC MODE", "Settings", P::kPopup, "false", {}, 0, 0, {}, false, {}, {},
     S},
    {"SSL", R::kSwitch, "chb_ssl", "SSL on CHECKOUT", "Settings", P::kPopup, "false", {}, 0, 0, {}, false, {}, {}, S},
    {"TAXES", R::kSwitch, "chb_taxhandling", "US/CAN Tax", "Settings", P::kPopup, "false", {}, 0, 0, {}, false, {}, {},
     S},
    {"DIS_NP_FIX", R::kSwitch, "chb_shop_disable_np_fix", "Disable Night Phone Fix", "Settings", P::kPopup, "false",
     {}, 0, 0, {}, false, {}, {}, S},
    {"CHECKOUT_CONTROL_STRING", R::kPending, "", "", "", P::kNone, kPaymentDefault, {}, 0, 0, {}, false, {}, {}, S},
    {"CHECKOUT_CALLBACK_STRING", R::kPending, "", "", "", P::kNone, kPaymentDefault, {}, 0, 0, {}, false, {}, {}, S},
    {"CHECKOUT_CALLBACK_ON", R::kPending, "", "", "", P::kNone, kPaymentDefault, {}, 0, 0, {}, false, {}, {}, S},
    {"DOWNLOADS_EXPIRE", R::kNumber, "ud_downloadexpire", "Download expire in  (days)", "Settings", P::kPopup, "5", {},
     1, 100, {}, false, {}, {}, S},
    {"DOWNLOADS_METHOD", R::kItemValue, "cmb_downloadoptions", "Downloads method", "Settings", P::kPopup, "0",
     "Download by Streaming|Download by Redirect", 0, 0, {}, false, {}, "0|1", S},
    {"SEND_ADMIN_NOTIFICATIONS", R::kSwitch, "chb_bankwire_notification_only", "Send Admin Notification",
     "Notification", P::kMail, "TRUE", {}, 0, 0, {}, false, {}, {}, S},
    {"SEND_CALLBACKNOTIFICATIONS", R::kSwitch, "btn_callbacknotifications", "Send Callback Notification",
     "Notification", P::kMail, "FALSE", {}, 0, 0, {}, false, {}, {}, S},
    {"ABSPATHS", R::kSwitch, "chb_shop_abspaths", "Absolute Paths in Shop", "Settings", P::kPopup, "false", {}, 0, 0,
     {}, false, {}, {}, S},
    {"", R::kButton, "btn_shop_data", "Data", "Shop Settings", P::kToolbar, "", {}, 0, 0, Command::kData, false, {},
     {}, S},
    {"", R::kButton, "btn_shopsetup_controlstring", "Payment", "Shop Settings", P::kToolbar, "", {}, 0, 0,
     Command::kPayment, false, {}, {}, S},
    {"", R::kButton, "btn_catalogdata", "Data", "Catalog Settings", P::kToolbar, "", {}, 0, 0, Command::kData, false,
     {}, {}, C},
    {"", R::kButton, "btn_shop_rss", "Feed Settings", "Rss", P::kToolbar, "", {}, 0, 0, Command::kFeedSettings},
    {"", R::kButton, "lbl_lister_sharing", "DATABASE SHARING (click to read)", "Settings", P::kPopup, "", {}, 0, 0,
     Command::kSharingHelp},
    {"", R::kButton, "btn_shop_admin_notification", "Order Notification", "Notification", P::kToolbar, "", {}, 7, 0,
     Command::kMailEditor, false, {}, {}, S},
    {"", R::kButton, "AdvGlowButton6", "Callback Notification", "Notification", P::kToolbar, "", {}, 8, 0,
     Command::kMailEditor, false, {}, {}, S},
    {"", R::kButton, "btn_ordernotif", "Admin Notification", "Notification", P::kToolbar, "", {}, 11, 0,
     Command::kMailEditor},
};

// An entry gives the tab page's name, its title, the kinds it serves, its bars and its rows. A
// kind may stand in one entry only, because PageForKind stops at the first match and a second
// entry for it would not be reached. The entries refer to the arrays above instead of copying
// them, so those must stay constants with static storage. A new table has no effect until it is
// listed here.
constexpr SettingsPage kPages[] = {
    {"advpage_phpRequest", "Request Settings", kRequestKinds, kRequestBars, kRequestRows},
    {"advpage_oep", "Online Editable Page Settings", kOepKinds, kOepBars, kOepRows},
    {"advpage_newsletter", "Newsletter Settings", kNewsletterKinds, kNewsletterBars, kNewsletterRows},
    {"advpage_calendar", "Calendar Settings", kCalendarKinds, kCalendarBars, kCalendarRows},
    {"advpage_login", "Login Settings", kLoginKinds, kLoginBars, kLoginRows},
    {"advpage_blog", "Blog Settings", kBlogKinds, kBlogBars, kBlogRows},
    {"advpage_pblog", "Photoblog Settings", kPhotoblogKinds, kPhotoblogBars, kPhotoblogRows},
    {"advpage_guestbook", "Guestbook Settings", kGuestbookKinds, kGuestbookBars, kGuestbookRows},
    {"advpage_survey", "Survey Settings", kSurveyKinds, kSurveyBars, kSurveyRows},
    {"advpage_lister", "Shop Settings", kListerKinds, kListerBars, kListerRows},
};

}  // namespace

// The view covers constant data that lasts as long as the program. The same holds for the row and
// page pointers taken from it, so PanelState can keep one between loads.
std::span<const SettingsPage> SettingsPages() { return kPages; }

// Looks through the kinds of each entry in turn: 143 is found in the blog entry, after request
// forms, calendar and others have been passed. A kind without settings gives nullptr, which
// callers have to test before using the rows.
const SettingsPage* PageForKind(int pageType) {
  for (const SettingsPage& page : kPages)
    for (int kind : page.kinds)
      if (kind == pageType) return &page;
  return nullptr;
}

// Kinds that share a table with another kind need a title of their own. Without the cases below a
// podcast would be headed "Blog Settings" and a catalog "Shop Settings", the captions of their
// tables. Both kinds of view page share one title.
std::string_view CaptionForKind(int pageType) {
  switch (pageType) {
    case page_type::kPodcast: return "Podcast settings";
    case page_type::kBlogEntry:
    case page_type::kPhotoblogEntry: return "View Settings";
    case page_type::kCatalog: return "Catalog Settings";
    default: break;
  }
  const SettingsPage* page = PageForKind(pageType);
  // A kind without a table gets an empty title, not an error.
  return page ? page->caption : std::string_view();
}

bool RowApplies(const SettingRow& row, int pageType) {
  // Tested before the view rule. SHOP_NAME is limited to shops (181), so for a catalog (190) it is
  // neither loaded nor saved, and a line of that key in a catalog's block stays as it is.
  if (row.onlyKind != 0 && row.onlyKind != pageType) return false;
  // On pages that are not views the flag has no say, so a row marked for views applies to the blog
  // as well. The flag adds view pages to a row and takes nothing away.
  return !IsBlogEntryType(pageType) || row.forView;
}

// Only a database sorts a blog's posts by their titles.
bool ItemNeedsMySql(const SettingRow& row, int item) { return row.objectName == "cmb_blogPostsOrder" && item == 2; }

// A catalog orders its items by its first field (the item after "none") until told otherwise.
int FallbackItem(const SettingRow& row, int pageType) {
  // Positions count from 0. The whole key is compared, so ORDERBY2 gives 0 even on a catalog, and
  // so does ORDERBY on a shop.
  return row.key == "ORDERBY" && pageType == page_type::kCatalog ? 1 : 0;
}

}  // namespace vlm::sp_panel
