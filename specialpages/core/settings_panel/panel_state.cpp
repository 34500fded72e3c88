/*
 * Turns a page's settings block, lines of KEY=value, into control values and pending texts, and
 * back again. Load fetches a fresh context, takes the block from the store, finds the row table of
 * the page's kind and gives the rows that apply to LoadRow, which decodes stored text by row kind.
 * Save walks the same rows over a newly read block, with SavedValue converting the other way, then
 * stores the block and may note a page id in changedsubs.txt. Both directions switch over RowKind,
 * so a change to one conversion needs its counterpart. Load has to run before Save, which returns
 * at once without a store or a page id.
 */
#include "specialpages/core/settings_panel/panel_state.h"

#include <algorithm>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/styles/google_fonts.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/lister/data_fields.h"
#include "specialpages/core/settings/settings_array.h"
#include "specialpages/core/settings_panel/calendar_defaults.h"
#include "specialpages/core/settings_panel/payment_lists.h"
#include "specialpages/core/settings_panel/setting_defaults.h"
#include "specialpages/core/settings_panel/mail_texts.h"

namespace vlm::sp_panel {
namespace {

// Kinds whose saving asks the build to regenerate another page (views) or
// the page itself (the sub-records of shops and catalogs).
bool PanelRecordsChangedSub(int pageType) { return IsBlogEntryType(pageType) || IsShopOrCatalogPart(pageType); }

std::string PanelSwitchText(bool on) { return on ? "TRUE" : "FALSE"; }

}  // namespace

std::string ValueName(const SettingRow& row) { return std::string(row.objectName.empty() ? row.key : row.objectName); }

PanelContext OpenProjectPanelContext() {
  PanelContext context;
  context.store = &pageSettingsStore();
  TWebIni* settings = WebIni();
  // Without a settings object the folder stays empty and both offers stay unset. RecordChangedSub
  // and Save test for that before using them.
  if (settings) {
    context.projectFolder = settings->ProjectFolder();
    context.notifyDefault = settings->GetDefaultEmail();
    context.senderDefault = settings->GetDefaultEmailFrom();
    context.mysql = settings->MYSQL_ENABLED;
    // Both callbacks hold the raw settings pointer, so they are good as long as that object lives.
    // Load asks for a new context on every call instead of reusing the last one.
    context.offerNotify = [settings](const std::string& address) { settings->SetDefaultEmail(address); };
    context.offerSender = [settings](const std::string& address) { settings->SetDefaultEmailFrom(address); };
  }
  context.pageUrlById = [](int id) { return GetPageUrlById(dm(), false, false, id); };
  context.markPageChanged = [] { Tdm::MarkPageChanged(dm().tabWeb, false); };
  return context;
}

// Stores the source of the context without calling it. Until the first Load there is no store, so
// Save has nothing to do.
PanelState::PanelState(std::function<PanelContext()> context) : contextOf_(std::move(context)) {}

void PanelState::MarkChanged() {
  if (context_.markPageChanged) context_.markPageChanged();
  changed_ = true;
}

std::string PanelState::LoadedBlock() const { return JoinTextLines(lines_); }

// The page's own fields are read from the lines as loaded, not from pending. Unlinking therefore
// returns to what the block held, or to the kind's default if it held none.
void PanelState::LinkListerFields(const std::string& linked) {
  pending["LISTER_FIELDS"] = ListerFieldsOf(ReadValue("LISTER_FIELDS", "", true), linked);
  MarkChanged();
}

std::string PanelState::ReadValue(std::string_view key, std::string_view defaultValue, bool raw) {
  for (const std::string& line : lines_) {
    // The length test comes first so that line[key.size()] exists. The "=" must follow the key
    // directly: for "E-MAIL" the line "E-MAIL_FROM=x" has "_" at index 6 and is passed over.
    if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != '=') continue;
    std::string value = line.substr(key.size() + 1);
    // A raw read takes the first matching line even when nothing follows the "=", so the default
    // then stands in for a missing key, not for an empty one.
    if (raw) return value;
    if ((value.empty() || value == kPlaceholderEmail) && defaultValue != kPlaceholderEmail) {
      MarkChanged();
      return std::string(defaultValue);
    }
    return value.empty() ? std::string(defaultValue) : value;
  }
  return std::string(defaultValue);
}

void PanelState::Load(const PanelPage& page) {
  loading_ = true;
  // Needed before any row is read, because ReadValue can call MarkChanged, which goes through
  // context_.
  context_ = contextOf_();
  page_ = page;
  if (page_.pageType != page_type::kBlogEntry && page_.pageType != page_type::kPhotoblogEntry) page_.ownerPageId = 0;
  // Cleared before the rows load, not after: an address that falls back to the project's default
  // marks the page changed during the load, and that mark has to survive.
  changed_ = false;
  values.clear();
  pending.clear();
  pageLabels.clear();
  userLabels.clear();
  lines_ = context_.store ? SplitTextLines(context_.store->GetPageSettings(page_.pageId)) : std::vector<std::string>();
  // A kind without a table gives nullptr. Values and pending then stay empty, and Save sets no
  // keys in the block.
  shown_ = PageForKind(page_.pageType);
  if (shown_)
    for (const SettingRow& row : shown_->rows)
      if (RowApplies(row, page_.pageType)) LoadRow(row);
  loading_ = false;
}

// A link wins over the page's own fields. The default field list, chosen by shop or catalog,
// serves both as the answer for a linked page lacking the key and for an own text that is empty.
std::string PanelState::ListerFieldsOf(const std::string& own, const std::string& linked) {
  const std::string& fallback = page_.pageType == page_type::kShop ? DefaultShopFields() : DefaultListerFields();
  if (!linked.empty() && linked != kNotLinked && context_.store)
    return context_.store->ReadPageSetting(ParseInt(linked, 0), "LISTER_FIELDS", fallback);
  return own.empty() ? fallback : own;
}

void PanelState::LoadRow(const SettingRow& row) {
  const std::string name(ValueName(row));
  switch (row.kind) {
    case RowKind::kSwitch:
      values[name] = PanelSwitchText(ParseBoolExpr(ReadValue(row.key, row.defaultValue, true)));
      break;
    case RowKind::kLimit: values[name] = std::to_string(ParseInt(ReadValue(row.key, row.defaultValue, true), 0)); break;
    case RowKind::kNumber:
    case RowKind::kScaleWidth:
      values[name] = std::to_string(ParseInt(ReadValue(row.key, row.defaultValue, true), 0));
      break;
    // The row's default is a marker that picks the project address, not an address itself.
    // Decoding mirrors SavedValue: percent escapes are undone first, then the page charset.
    case RowKind::kAddress: {
      const std::string& fallback =
          row.defaultValue == kSenderDefault ? context_.senderDefault : context_.notifyDefault;
      values[name] = DecodePageText(UrlDecode(ReadValue(row.key, fallback, false)), page_.charset);
      break;
    }
    case RowKind::kText:
      values[name] = DecodePageText(ReadValue(row.key, row.defaultValue, true), page_.charset);
      break;
    // Undoes the three steps of SavedValue in reverse order: percent escapes, quote escapes,
    // charset.
    case RowKind::kQuotedText:
      values[name] =
          DecodePageText(JsUnescapeQuotes(UrlDecode(ReadValue(row.key, row.defaultValue, true))), page_.charset);
      break;
    case RowKind::kItemIndex:
      // Stored positions count from 1 and shown ones from 0: a stored "3" becomes "2" and is saved
      // as "3" again. A stored "0" is held at the first item.
      values[name] = std::to_string(std::max(0, ParseInt(ReadValue(row.key, row.defaultValue, true), 1) - 1));
      break;
    case RowKind::kItemText:
    case RowKind::kItemId: values[name] = ReadValue(row.key, row.defaultValue, true); break;
    case RowKind::kItemValue: {
      const int item = StoredItem(row, ReadValue(row.key, row.defaultValue, true));
      // An item that needs a database falls back to the first item on a site without one. A later
      // Save then writes that first item's stored value.
      values[name] = std::to_string(ItemNeedsMySql(row, item) && !context_.mysql ? 0 : item);
      break;
    }
    case RowKind::kMailText: {
      std::string text = ReadValue(row.key, row.defaultValue, true);
      pending[std::string(row.key)] = text.empty() ? std::string(row.defaultValue) : text;
      break;
    }
    case RowKind::kPending: {
      // Read with an empty default because row.defaultValue is a marker here, naming how the text
      // is computed. A row without one of the markers below keeps its text as stored. The link and
      // the provider are read straight from the block, so the order of the rows does not matter.
      std::string text = ReadValue(row.key, "", true);
      if (row.defaultValue == kCalendarStyleDefault)
        text = CalendarStyleOf(text);
      else if (row.defaultValue == kFeedArrayDefault)
        text = BuildSettingsArray(text, page_.pageType == page_type::kPodcast ? "podcast_rss.ini" : "rss.ini");
      else if (row.defaultValue == kPhotoblogStyleDefault && Trim(text).empty())
        text = GetTextSection(LoadTextFile(ProgramFolder() + "webtemplates/___shared/photoblog.ini"), "values", false);
      else if (row.defaultValue == kGuestbookFieldsDefault && text.empty())
        text = DefaultGuestbookFields();
      else if (row.defaultValue == kListerFieldsDefault)
        text = ListerFieldsOf(text, ReadValue("LINKEDID", "", true));
      else if (row.defaultValue == kPaymentDefault)
        text = UpgradePaymentValue(text, ReadValue("PROVIDER", "", true));
      pending[std::string(row.key)] = text;
      break;
    }
    case RowKind::kFixed:
    case RowKind::kLabels:
    case RowKind::kButton: break;
  }
}

// Builds the text that goes after "KEY=". A row whose value was not loaded counts as empty text.
std::string PanelState::SavedValue(const SettingRow& row, const std::string& calendarStyle) const {
  const auto shown = values.find(ValueName(row));
  const std::string value = shown == values.end() ? std::string() : shown->second;
  switch (row.kind) {
    case RowKind::kSwitch: return PanelSwitchText(ParseBoolExpr(value));
    case RowKind::kLimit:
    case RowKind::kNumber:
    case RowKind::kScaleWidth: return std::to_string(LimitValue(value));
    case RowKind::kAddress: return EscapeNonWordChars(EncodePageText(SingleLine(value), page_.charset), "%");
    case RowKind::kText: return EncodePageText(SingleLine(value), page_.charset);
    case RowKind::kQuotedText:
      return EscapeNonWordChars(JsEscapeQuotes(EncodePageText(SingleLine(value), page_.charset)), "%");
    case RowKind::kItemIndex: return std::to_string(ParseInt(value, 0) + 1);
    case RowKind::kItemText: return value == kNotLinked ? std::string() : SingleLine(value);
    case RowKind::kItemId: return SingleLine(value);
    // GetField counts from 1, hence the + 1. With stored values "FALSE|TRUE|title", position 1
    // takes field 2 and gives "TRUE".
    case RowKind::kItemValue: return GetField(row.stored, ParseInt(value, 0) + 1);
    case RowKind::kMailText:
    case RowKind::kPending: {
      const auto text = pending.find(row.key);
      const std::string stored = text == pending.end() ? std::string() : text->second;
      return row.defaultValue == kPhotoblogStyleDefault ? Trim(stored) : stored;
    }
    // Fixed rows are worked out anew at each save and have no control value, so they follow the
    // page's present file, id and folder.
    case RowKind::kFixed:
      if (row.defaultValue == kFixedErrors) return StoredDefault(row, {});
      if (row.defaultValue == kFixedPageFile) return page_.file;
      if (row.defaultValue == kFixedGoogleFonts) return TWEbFonts::CollectGoogleFonts(calendarStyle, false);
      if (context_.pageUrlById) {
        // The ids directly after the page's own are used: page 40 asks for records 41 and 42. A
        // page inside a folder gets "../" before the address, but an empty address stays empty.
        const std::string url = context_.pageUrlById(page_.pageId + (row.defaultValue == kFixedUrlPlus1 ? 1 : 2));
        return url.empty() || page_.folder.empty() ? url : "../" + url;
      }
      return {};
    case RowKind::kLabels:
    case RowKind::kButton: return {};
  }
  return {};
}

void PanelState::Save() {
  if (!context_.store || page_.pageId < 0) return;
  // Starts from the store's present block, not from lines_, so keys outside the table keep what
  // was written to them since the load.
  std::vector<std::string> lines = SplitTextLines(context_.store->GetPageSettings(page_.pageId));
  if (shown_) {
    const auto style = pending.find("CAL_COLORS");
    // Taken once before the loop, since the font row derives its value from the calendar style
    // being saved.
    const std::string calendarStyle = style == pending.end() ? std::string() : style->second;
    for (const SettingRow& row : shown_->rows) {
      // Buttons have an empty key. Going on would add a line that starts with "=".
      if (row.kind == RowKind::kButton || !RowApplies(row, page_.pageType)) continue;
      if (row.kind == RowKind::kLabels) {
        // Blank label lists leave the stored labels as they are. Each list that has text is
        // written under two keys.
        if (!Trim(pageLabels).empty()) {
          SetSettingLine(lines, "LANGUAGE_NEW", Trim(pageLabels));
          SetSettingLine(lines, "LANGUAGE_KEYS", Trim(pageLabels));
        }
        if (!Trim(userLabels).empty()) {
          SetSettingLine(lines, "LANGUAGE_USER", Trim(userLabels));
          SetSettingLine(lines, "LANGUAGE_USERKEYS", Trim(userLabels));
        }
        continue;
      }
      SetSettingLine(lines, row.key, SavedValue(row, calendarStyle));
      if (row.kind != RowKind::kAddress) continue;
      // The project is offered the address in the page charset without percent escapes, unlike the
      // text in the block.
      const std::string plain = EncodePageText(SingleLine(values[std::string(row.objectName)]), page_.charset);
      const auto& offer = row.defaultValue == kSenderDefault ? context_.offerSender : context_.offerNotify;
      if (offer) offer(plain);
    }
  }
  // If the store throws, the lines below are skipped: no id is recorded and the page still counts
  // as changed.
  context_.store->PutPageSettings(page_.pageId, JoinTextLines(lines));
  RecordChangedSub();
  changed_ = false;
}

void PanelState::RecordChangedSub() const {
  if (!PanelRecordsChangedSub(page_.pageType) || context_.projectFolder.empty()) return;
  // For a view page the blog that owns it is recorded instead of the view. An owner of 0 means
  // none is known, and nothing is written.
  const int id = page_.pageType == page_type::kBlogEntry || page_.pageType == page_type::kPhotoblogEntry
                     ? page_.ownerPageId
                     : page_.pageId;
  if (id == 0) return;
  const std::string file = context_.projectFolder + "changedsubs.txt";
  std::vector<std::string> ids = PathExists(file) ? SplitTextLines(LoadTextFile(file)) : std::vector<std::string>();
  // An id already listed is not added again, so repeated saves do not lengthen the file.
  if (std::find(ids.begin(), ids.end(), std::to_string(id)) != ids.end()) return;
  ids.push_back(std::to_string(id));
  SaveTextFile(file, JoinTextLines(ids));
}

bool AddressLooksUnset(std::string_view address) {
  return ContainsNoCase(address, kPlaceholderEmail) || address.find('@') == std::string_view::npos ||
         address.find('.') == std::string_view::npos;
}

void SetSettingLine(std::vector<std::string>& lines, std::string_view key, std::string_view value) {
  std::string line = std::string(key) + "=" + std::string(value);
  for (std::string& stored : lines) {
    // Replaces the first match and stops, the same line ReadValue would find, and so keeps the
    // order of the block.
    if (stored.size() > key.size() && stored.compare(0, key.size(), key) == 0 && stored[key.size()] == '=') {
      stored = std::move(line);
      return;
    }
  }
  lines.push_back(std::move(line));
}

std::string LimitText(int value) { return value == 0 ? "No Limit" : std::to_string(value); }

int LimitValue(std::string_view comboText) { return ParseInt(Trim(comboText), 0); }

}  // namespace vlm::sp_panel
