/*
 * Opens the editors behind the settings panel and puts their results into the PanelState as
 * pending values. Each function takes its starting text from the state, runs one dialog and writes
 * the text back only when the dialog delivers a result to keep. The returned bool tells the caller
 * whether the settings count as changed. Labels, feeds and data fields depend on the page type,
 * and a type without a matching editor returns false before any dialog opens.
 */
#include "specialpages/gui/settings_panel/panel_editors.h"

#include <string_view>
#include <vector>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/languages/lang_arrays.h"
#include "specialpages/core/lister/data_field_editing.h"
#include "specialpages/core/lister/data_fields.h"
#include "specialpages/core/settings_panel/panel_state.h"
#include "specialpages/core/styles/calendar_style.h"
#include "specialpages/gui/datafields/lister_data_dialog.h"
#include "specialpages/gui/layouts/calendar_layout_dialog.h"
#include "specialpages/gui/layouts/photoblog_layout_dialog.h"
#include "specialpages/gui/payment/payment_dialog.h"
#include "specialpages/gui/values_editor/values_editor_dialog.h"

namespace vlm::sp_panel {
namespace {

struct LabelSetOfKind {
  int pageType;
  std::string_view base;     // the preset file's and the caption's name
  std::string_view setFile;  // in the program's presets
};

// Podcasts share the blog's label files, and shops and catalogs share the lister's. A page type
// without a row here has no label editor.
constexpr LabelSetOfKind kLabelSets[] = {
    {page_type::kNewsletter, "newsletter", "newsletter_lang_set.txt"},
    {page_type::kCalendar, "calendar", "cal_lang_set.txt"},
    {page_type::kBlog, "blog", "blog_lang_set.txt"},
    {page_type::kPodcast, "blog", "blog_lang_set.txt"},
    {page_type::kPhotoblog, "photoblog", "photo_lang_set.txt"},
    {page_type::kGuestbook, "guestbook", "guest_lang_set.txt"},
    {page_type::kSurvey, "survey", "survey_lang_set.txt"},
    {page_type::kShop, "lister", "lister_lang_set.txt"},
    {page_type::kCatalog, "lister", "lister_lang_set.txt"},
};

struct FeedOfKind {
  int pageType;
  std::string_view name;
  std::string_view file;
  std::string_view caption;
};

// The file is looked up in the program's shared web templates, and the name is handed to the
// editor as the preset name. Page types without a row have no feed settings.
constexpr FeedOfKind kFeeds[] = {
    {page_type::kCalendar, "rss", "rss.ini", "Rss Feed Settings"},
    {page_type::kBlog, "rss", "rss.ini", "Blog Rss Feed Settings"},
    {page_type::kPodcast, "podcastrss", "podcast_rss.ini", "Podcast Rss Feed Settings"},
    {page_type::kGuestbook, "rss", "rss.ini", "Shop/Lister Rss Feed Settings"},
    {page_type::kPhotoblog, "rss", "rss.ini", "Shop/Lister Rss Feed Settings"},
    {page_type::kShop, "rss", "rss.ini", "Shop/Lister Rss Feed Settings"},
    {page_type::kCatalog, "rss", "rss.ini", "Shop/Lister Rss Feed Settings"},
};

// The labels a page adds to its kind's: a shop's or catalog's own data
// fields, and a guestbook's fields beyond the default ones.
std::string PanelExtraLabelKeys(const PanelState& state, bool pageLabels) {
  // Fields are collected in two cases only: page labels of a shop or catalog, and user labels of a
  // guestbook. In all others the text stays empty.
  const int type = state.Page().pageType;
  std::string fields;
  if ((type == page_type::kShop || type == page_type::kCatalog) && pageLabels) {
    const auto found = state.pending.find("LISTER_FIELDS");
    if (found != state.pending.end()) fields = found->second;
  } else if (type == page_type::kGuestbook && !pageLabels) {
    const auto found = state.pending.find("GUESTBOOK_DFIELDS");
    // Default fields are cut out of the guestbook's text so that just the added ones yield keys. A
    // guestbook that still has exactly the default fields adds none.
    if (found != state.pending.end() && found->second != DefaultGuestbookFields())
      fields = ReplaceFirst(found->second, DefaultGuestbookFields(), "");
  }
  std::vector<FFieldEntry> entries;
  ParseDataFields(fields, entries);
  std::string keys;
  // A shop or catalog contributes only fields whose system mark is "0", a guestbook all that are
  // left. Each key ends with "|", so fields named color and size give "color|size|".
  for (const FFieldEntry& entry : entries)
    if (type == page_type::kGuestbook || entry.system == "0") keys += entry.name + "|";
  return keys;
}

}  // namespace

bool EditPageLabels(PanelState& state, bool pageLabels, QWidget* parent) {
  const TWebIni* settings = WebIni();
  const int type = state.Page().pageType;
  const LabelSetOfKind* set = nullptr;
  for (const LabelSetOfKind& row : kLabelSets)
    if (row.pageType == type) set = &row;
  if (!settings || !set) return false;
  // A reference into the state, so the assignments below change the pending labels directly.
  std::string& pending = pageLabels ? state.pageLabels : state.userLabels;
  // Empty means that no edited labels are waiting, and the text is built from the page's stored
  // value. Otherwise editing goes on from the earlier, not yet saved text.
  if (pending.empty()) {
    const std::string stored = state.ReadValue(pageLabels ? "LANGUAGE_NEW" : "LANGUAGE_USER", "", true);
    // Shops and catalogs share the catalog's label set.
    pending = BuildLangSetArray(*settings, !pageLabels, stored, type == page_type::kShop ? page_type::kCatalog : type,
                                state.Page().languageIndex);
  }
  const std::string before = pending;
  // Shops and catalogs have the same base name, "lister", so their captions are set separately. A
  // shop's page labels are titled "shop labels", a guestbook's user labels "guestbook strings".
  std::string caption(set->base);
  if (type == page_type::kShop) caption = "shop";
  if (type == page_type::kCatalog) caption = "catalog";
  caption += type == page_type::kGuestbook && !pageLabels ? " strings" : " labels";
  LabelSetEdit edit;
  edit.presetFile = std::string(set->base) + ".ini";
  // With UNICODE2 set the suffix follows the full name, as in "blog_lang_set.txt.uni".
  edit.labelSetFile = std::string(set->setFile) + (settings->UNICODE2 ? ".uni" : "");
  edit.keysSection = pageLabels ? "keys" : "keys_user";
  edit.extraKeys = PanelExtraLabelKeys(state, pageLabels);
  edit.caption = caption;
  edit.initialValues = pending;
  edit.languageIndex = state.Page().languageIndex;
  edit.charset = state.Page().charset;
  const std::string result = EditLabelSet(edit, parent);
  if (result == before) {
    pending.clear();  // nothing is written for labels left as they were
    return false;
  }
  pending = result;
  return true;
}

bool EditFeedSettings(PanelState& state, QWidget* parent) {
  const FeedOfKind* feed = nullptr;
  for (const FeedOfKind& row : kFeeds)
    if (row.pageType == state.Page().pageType) feed = &row;
  if (!feed) return false;
  // Creates an empty value if the page has none pending, and the editor then starts from that.
  std::string& pending = state.pending["RSSSETTINGS"];
  FeedSettingsEdit edit;
  edit.presetName = feed->name;
  edit.definitionFile = ProgramFolder() + "webtemplates/___shared/" + std::string(feed->file);
  edit.caption = feed->caption;
  edit.initialValues = pending;
  edit.charset = state.Page().charset;
  // Calls the overload that takes a FeedSettingsEdit, chosen by the argument type; it is not a
  // recursive call.
  const std::string result = vlm::sp_panel::EditFeedSettings(edit, parent);
  // The same text coming back counts as no change.
  if (result == pending) return false;
  pending = result;
  return true;
}

bool EditPayment(PanelState& state, QWidget* parent) {
  // The dialog receives copies, so cancelling leaves the texts in the state as they were. A value
  // not yet pending is created empty.
  PaymentLists lists{state.pending["CHECKOUT_CONTROL_STRING"], state.pending["CHECKOUT_CALLBACK_STRING"],
                     state.pending["CHECKOUT_CALLBACK_ON"]};
  PaymentDialog dialog(lists, LoadTextFile(ProgramFolder() + "plugins/payment/payments.ini"), parent);
  // All three lists are written back together because the dialog matches their entries by
  // position.
  if (dialog.exec() == QDialog::Accepted) {
    state.pending["CHECKOUT_CONTROL_STRING"] = dialog.Lists().control;
    state.pending["CHECKOUT_CALLBACK_STRING"] = dialog.Lists().callback;
    state.pending["CHECKOUT_CALLBACK_ON"] = dialog.Lists().callbackOn;
  }
  return true;  // marked changed either way
}

// The style text is parsed for the dialog and built anew only on OK. After Cancel the original
// text stays exactly as it was, without being rewritten.
bool EditCalendarStyle(PanelState& state, QWidget* parent) {
  std::string& style = state.pending["CAL_COLORS"];
  CalendarLayoutDialog dialog(ParseCalendarStyle(style), state.ProjectFolder(), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  style = MakeCalendarStyle(dialog.Working());
  return true;
}

// Works like EditCalendarStyle, but the dialog also needs the page's id, its folder and the loaded
// block.
bool EditPhotoblogStyle(PanelState& state, QWidget* parent) {
  std::string& style = state.pending["BLOG_STYLE"];
  const PanelPage& page = state.Page();
  PhotoblogLayoutDialog dialog(ParsePhotoblogStyle(style),
                               {state.ProjectFolder(), page.pageId, page.folder, state.LoadedBlock()}, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  style = MakePhotoblogStyle(dialog.Working());
  return true;
}

bool EditPageDataFields(PanelState& state, bool& databaseChanged) {
  // Set first so that the caller gets a defined value on every return, including the one for page
  // types without data fields.
  databaseChanged = false;
  const int type = state.Page().pageType;
  if (type != page_type::kGuestbook && type != page_type::kShop && type != page_type::kCatalog) return false;
  const bool guestbook = type == page_type::kGuestbook;
  // PanelExtraLabelKeys reads the same pending values, so fields changed here appear among the
  // labels the next time those are edited.
  std::string& fields = state.pending[guestbook ? "GUESTBOOK_DFIELDS" : "LISTER_FIELDS"];
  const char* caption = guestbook                  ? "Guestbook Data Fields"
                        : type == page_type::kShop ? "Shop Data Fields"
                                                   : "Lister Data Fields";
  // A guestbook's visitors fill only its own fields; the built-in columns stay out of the table.
  const char* excluded = guestbook ? "|id|entry_id|date|ip|host|agent|approved|comment_count|" : "";
  std::string result;
  // The editor writes into a separate result, so the pending fields stay untouched when it returns
  // false. databaseChanged reaches the caller either way.
  if (!EditDataFields(fields, caption, guestbook, guestbook, !guestbook, excluded, databaseChanged, result))
    return false;
  // Shop and catalog fields go through WidenOptionFields before they are kept, while a guestbook's
  // are taken as the editor returned them.
  fields = guestbook ? result : WidenOptionFields(result);
  return true;
}

}  // namespace vlm::sp_panel
