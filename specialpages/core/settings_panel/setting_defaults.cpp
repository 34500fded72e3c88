/*
 * Answers what a settings key is worth when a page's block lacks it, using the same row tables as
 * the settings tab. SettingOrDefault finds the row, keeps a usable stored text and otherwise asks
 * StoredDefault. WithTabDefaults does this for a whole block. StoredItem maps a stored text to its
 * list position and serves the tab's loading as well.
 */
#include "specialpages/core/settings_panel/setting_defaults.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/settings/web_ini.h"

namespace vlm::sp_panel {
namespace {

// The sample address a project shows before its owner gives one: nobody to mail.
bool IsPlaceholder(const std::string& address) { return address == kPlaceholderEmail; }

}  // namespace

const SettingRow* FindSettingRow(int pageType, std::string_view key) {
  const SettingsPage* page = PageForKind(pageType);
  // Button and label rows have an empty key, so an empty key must not be looked up.
  if (!page || key.empty()) return nullptr;
  for (const SettingRow& row : page->rows)
    if (row.key == key && RowApplies(row, pageType)) return &row;
  return nullptr;
}

std::string StoredDefault(const SettingRow& row, const ProjectAddresses& addresses) {
  switch (row.kind) {
    case RowKind::kAddress: {
      const std::string& address = row.defaultValue == kSenderDefault ? addresses.sender : addresses.notify;
      // Escaped here because callers expect the stored form, the one the tab writes.
      return IsPlaceholder(address) ? std::string() : EscapeNonWordChars(address, "%");
    }
    case RowKind::kFixed: return row.defaultValue == kFixedErrors ? "%ERRORS%" : std::string();
    case RowKind::kPending:
    case RowKind::kLabels:
    case RowKind::kButton: return {};
    case RowKind::kSwitch: return ParseBoolExpr(row.defaultValue) ? "TRUE" : "FALSE";
    case RowKind::kLimit:
    case RowKind::kNumber:
    case RowKind::kScaleWidth: return std::to_string(ParseInt(row.defaultValue, 0));
    case RowKind::kItemValue: return GetField(row.stored, StoredItem(row, row.defaultValue) + 1);
    case RowKind::kItemText: return row.defaultValue == kNotLinked ? std::string() : std::string(row.defaultValue);
    default: return std::string(row.defaultValue);
  }
}

int StoredItem(const SettingRow& row, std::string_view text) {
  // A closing "|" adds no item: "FALSE|TRUE" counts 2 and "a|" counts 1.
  const int count = CountSeparators(row.stored) + (row.stored.empty() || row.stored.back() == '|' ? 0 : 1);
  for (int n = 1; n <= count; ++n)
    if (SameTextAscii(GetField(row.stored, n), text)) return n - 1;
  // Reached when no item equals the text. Another spelling of true then picks the item that stores
  // "TRUE".
  if (!ParseBoolExpr(text)) return 0;
  for (int n = 1; n <= count; ++n)
    if (GetField(row.stored, n) == "TRUE") return n - 1;
  return 0;
}

std::string SettingOrDefault(const std::string& block, int pageType, std::string_view key,
                             const ProjectAddresses& addresses, std::string_view fallback) {
  const SettingRow* row = FindSettingRow(pageType, key);
  const std::string stored = GetTextValue(block, key);
  if (!row) return stored.empty() ? std::string(fallback) : stored;
  // Addresses are stored percent-escaped, so the text is decoded before it is compared with the
  // sample address.
  if (!stored.empty() && !(row->kind == RowKind::kAddress && IsPlaceholder(UrlDecode(stored)))) return stored;
  return StoredDefault(*row, addresses);
}

std::string WithTabDefaults(const std::string& block, int pageType, const ProjectAddresses& addresses) {
  const SettingsPage* page = PageForKind(pageType);
  if (!page) return block;
  std::vector<std::string> lines = SplitTextLines(block);
  for (const SettingRow& row : page->rows) {
    if (row.key.empty() || !RowApplies(row, pageType)) continue;
    const std::string value = SettingOrDefault(block, pageType, row.key, addresses);
    // A key whose default is empty stays missing, and a line that already holds the value is not
    // rewritten.
    if (!value.empty() && value != GetTextValue(block, row.key)) SetListValue(lines, row.key, value);
  }
  return JoinTextLines(lines);
}

}  // namespace vlm::sp_panel
