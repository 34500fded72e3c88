#include "specialpages/core/settings_panel/setting_rows.h"

namespace vlm::sp_panel {
namespace {

using R = RowKind;
using P = Place;

constexpr std::string_view kLimitItems =
    "No Limit|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|25|30|35|40|45|50";
constexpr std::string_view kAllowedExtensions =
    "gif;jpg;jpeg;png;svg;mp3;swf;asf;avi;mpg;mpeg;wav;wma;mid;wmw;mov;ram;bmp;pdf;doc;docx;xls;csv;xlsx;txt;odt;zip;"
    "dwg;stp;x_t;";
constexpr std::string_view kCalendarMessage =
    "This%20is%20notification%20from%20calendar%20generated%20by%20%25USER%25%23%23%23%23info%20sent%20to%20user%3A%23%"
    "23%25INFO%25";

// ---- Request forms (18, 19).
constexpr int kRequestKinds[] = {18, 19};
constexpr std::string_view kRequestBars[] = {"Settings", "File Uploads", "Notification E-mails"};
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
constexpr std::string_view kOepBars[] = {"Editor", "Settings"};
constexpr SettingRow kOepRows[] = {
    {"USER_DEP", R::kSwitch, "chb_userdepended", "User-Dependent Content", "Settings", P::kToolbar, "FALSE"},
    {"USER_DEP_MENU", R::kSwitch, "chb_usersinmenu", "Include Users In Menu", "Settings", P::kToolbar, "FALSE"},
    {"OPACITY", R::kSwitch, "chb_oepInMulltibox", "Multibox Effect", "Editor", P::kToolbar, "FALSE"},
    {"OEP_DIRECT", R::kSwitch, "chb_oepDirectEditing", "Direct Editing ", "Editor", P::kToolbar, "TRUE"},
    {"OEP_MINI", R::kSwitch, "chb_minieditor", "Mini-Editor", "Editor", P::kToolbar, "FALSE"},
};

// ---- Newsletter (133).
constexpr int kNewsletterKinds[] = {133};
constexpr std::string_view kNewsletterBars[] = {"Notification", "Subscriber Notification E-mails", "Advanced"};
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
constexpr int kCalendarKinds[] = {136};
constexpr std::string_view kCalendarBars[] = {"Layout",        "Events",   "Rss",          "Notification",
                                              "Event Manager", "Comments", "Reservations", "Tooltips"};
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
constexpr int kSurveyKinds[] = {147};
constexpr std::string_view kSurveyBars[] = {"Notification", "Advanced"};
constexpr SettingRow kSurveyRows[] = {
    {"E-MAIL", R::kAddress, "ed_mail_survey", "Send Notifications to", "Notification", P::kToolbar, kNotifyDefault},
    {"E-MAIL_FROM", R::kAddress, "ed_mail_survey_from", "From (Email address)", "Notification", P::kToolbar,
     kSenderDefault},
    {"NOTIFY", R::kSwitch, "btn_surveynotify", "Notify On Survey", "Notification", P::kToolbar, "TRUE"},
    {"E-MAILSUBJECT", R::kMailText, "", "", "", P::kNone, ""},
    {"E-MAILMESSAGE", R::kMailText, "", "", "", P::kNone, ""},
    {"", R::kLabels, "btn_survey_labels", "Labels", "Advanced", P::kToolbar, "", {}, 0, 0, Command::kLabels},
    {"", R::kButton, "btn_survey_admin_notification", "Notification E-mail", "Notification", P::kToolbar, "", {}, 10,
     0, Command::kMailEditor},
};

constexpr SettingsPage kPages[] = {
    {"advpage_phpRequest", "Request Settings", kRequestKinds, kRequestBars, kRequestRows},
    {"advpage_oep", "Online Editable Page Settings", kOepKinds, kOepBars, kOepRows},
    {"advpage_newsletter", "Newsletter Settings", kNewsletterKinds, kNewsletterBars, kNewsletterRows},
    {"advpage_calendar", "Calendar Settings", kCalendarKinds, kCalendarBars, kCalendarRows},
    {"advpage_survey", "Survey Settings", kSurveyKinds, kSurveyBars, kSurveyRows},
};

}  // namespace

std::span<const SettingsPage> SettingsPages() { return kPages; }

const SettingsPage* PageForKind(int pageType) {
  for (const SettingsPage& page : kPages)
    for (int kind : page.kinds)
      if (kind == pageType) return &page;
  return nullptr;
}

std::string_view CaptionForKind(int pageType) {
  const SettingsPage* page = PageForKind(pageType);
  return page ? page->caption : std::string_view();
}

}  // namespace vlm::sp_panel
