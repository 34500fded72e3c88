/*
 * Gives a setting a value other than the one the tab loaded, so that a test can save the tab and
 * see what that one change does. ChangeSetting first looks the row's key up in a table of fixed
 * values, then goes by the row's kind. Plain values go into the tab's values, mail texts and
 * dialog results into its pending texts, labels into its page labels. It answers false where it
 * finds no other value, and the caller must then not count the setting as changed. IsUserSetting
 * tells beforehand which rows are worth changing, and SettingName gives the name to report them
 * by.
 */
#include "tools/setting_effects/setting_change.h"

#include <algorithm>
#include <map>
#include <regex>

#include "foundation/core/text/search/text_replace.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/languages/lang_arrays.h"
#include "specialpages/core/lister/data_fields.h"
#include "specialpages/core/settings_panel/calendar_defaults.h"

namespace vlm::testing {
namespace {

using sp_panel::RowKind;
using sp_panel::SettingRow;

// Values a key takes where its kind's rule gives none a user would give
// (lists the project fills, texts of a meaning of their own).
const std::map<std::string, std::string, std::less<>>& KeyValues() {
  static const std::map<std::string, std::string, std::less<>> values = {
      {"BCC_E-MAIL", "copy@example.com"},
      {"ALLOWEDEXT", "txt;"},
      {"GUESTBOOK_FORMWIDTH", "320"},
      {"ORDERBY", "name"},
      {"ORDERBY2", "name"},
      {"CURRENCY", "EUR"},
      {"SHOP_NAME", "Harbour Bikes"},
      {"LIMITBY", "featured"},
      {"LINKEDPRICE", "price"},
  };
  return values;
}

// Differs from the value whatever that is, as long as first and second differ.
std::string Other(const std::string& value, const std::string& first, const std::string& second) {
  return value == first ? second : first;
}

// The shown item of a list other than the loaded one.
std::string OtherItem(const SettingRow& row, const std::string& loaded) {
  // Bars part the items, so "a|b|c" counts 3: a loaded "0" becomes "2", a loaded "2" becomes "1".
  // An empty list counts as one item and keeps the loaded value.
  const int count = static_cast<int>(std::count(row.items.begin(), row.items.end(), '|')) + 1;
  if (count < 2) return loaded;
  return Other(loaded, std::to_string(count - 1), "1");
}

// The Data dialog's fields with one more a visitor fills in: a copy of the
// last field named "city".
std::string WithCityField(const std::string& fields) {
  const size_t start = fields.rfind("<field ");
  // With no field to copy the text stays as it is, and ChangeSetting then returns false.
  if (start == std::string::npos) return fields;
  std::string field = fields.substr(start);
  field = std::regex_replace(field, std::regex(R"(name="[^"]*")"), "name=\"city\"",
                             std::regex_constants::format_first_only);
  field = std::regex_replace(field, std::regex(R"(display="[^"]*")"), "display=\"City\"",
                             std::regex_constants::format_first_only);
  return fields + field;
}

// The Guestbook Data Fields dialog's result with one more field: a text
// the visitor fills in, as the dialog adds one.
std::string WithVisitorField(const std::string& fields) {
  return fields + DataFieldTag({.name = "city",
                                .display = "City",
                                .type = "varchar(255)",
                                .opt = "NOT NULL default ''",
                                .it = "userinput"});
}

}  // namespace

std::string SettingName(const SettingRow& row) {
  return row.kind == RowKind::kLabels ? "Labels" : std::string(row.key);
}

bool IsUserSetting(const SettingRow& row) {
  switch (row.kind) {
    case RowKind::kButton:
    case RowKind::kFixed: return false;
    // Texts of the tab's editors and dialogs.
    case RowKind::kMailText:
    case RowKind::kPending:
    case RowKind::kLabels: return true;
    // A value without a control is a counter the program keeps.
    default: return !row.objectName.empty();
  }
}

bool ChangeSetting(const SettingRow& row, sp_panel::PanelState& tab) {
  const std::string name = sp_panel::ValueName(row);
  std::string& value = tab.values[name];
  // The table goes before the rule of the row's kind; a key already at its table value counts as
  // unchanged.
  if (const auto given = KeyValues().find(row.key); given != KeyValues().end()) {
    if (value == given->second) return false;
    value = given->second;
    return true;
  }
  switch (row.kind) {
    case RowKind::kSwitch: value = Other(value, "TRUE", "FALSE"); return true;
    case RowKind::kLimit: value = Other(value, "2", "1"); return true;
    case RowKind::kNumber:
    case RowKind::kScaleWidth: {
      const int loaded = std::atoi(value.c_str());
      // Steps up while there is room, else down; a maximum of 0 means no upper bound. With maximum
      // 10, 0 becomes 2, 5 becomes 6 and 10 becomes 9. With maximum 3, 2 would become 4 and the
      // next line cuts it to 3.
      const int changed = loaded < row.maximum || row.maximum == 0 ? loaded + (loaded < 3 ? 2 : 1) : loaded - 1;
      value = std::to_string(row.maximum > 0 && changed > row.maximum ? row.maximum : changed);
      return true;
    }
    case RowKind::kAddress: value = Other(value, "owner@example.com", "keeper@example.com"); return true;
    case RowKind::kText: value = value + "x"; return true;
    case RowKind::kQuotedText: value = Other(value, "Changed \"text\"", "Other"); return true;
    case RowKind::kItemIndex:
    case RowKind::kItemValue: {
      const std::string other = OtherItem(row, value);
      if (other == value) return false;
      value = other;
      return true;
    }
    case RowKind::kItemText: {
      const std::string items(row.items);
      // In a list without a bar rfind gives npos, and npos + 1 is 0, so the whole text is the last
      // item.
      const std::string last = items.substr(items.rfind('|') + 1);
      if (items.empty() || last == value) return false;
      value = last;
      return true;
    }
    case RowKind::kMailText:
      // Pending mail texts are percent-encoded: %20 is a space, %23%23 is ## and %25FORM_DATA%25
      // is %FORM_DATA%.
      tab.pending[std::string(row.key)] = "Changed%20mail%20text%23%23%25FORM_DATA%25";
      return true;
    case RowKind::kPending: {
      std::string& text = tab.pending[std::string(row.key)];
      const std::string before = text;
      if (row.key == "RSSSETTINGS")
        text = text.find("Type title here...") != std::string::npos
                   ? ReplaceAll(text, "Type title here...", "Harbour feed")
                   : "\"title\"=>\"Harbour feed\",\"description\"=>\"Rides and repairs\"";
      if (row.key == "GUESTBOOK_DFIELDS") text = WithVisitorField(text);
      if (row.key == "LISTER_FIELDS") text = WithCityField(text);
      if (row.key == "BLOG_STYLE") text = std::regex_replace(text, std::regex("#[0-9A-Fa-f]{6}"), "#ABCDEF");
      if (row.key == "CAL_COLORS") text = ReplaceAll(sp_panel::CalendarStyleOf(text), "#DCDCDC", "#ABCDEF");
      // A key without a branch above, or a text without the searched colour or field, ends here as
      // unchanged.
      return text != before;
    }
    case RowKind::kLabels: {
      const TWebIni* settings = WebIni();
      if (settings == nullptr) return false;
      const int type = tab.Page().pageType;
      // The labels editor's result with every label changed.
      const std::string labels = BuildLangSetArray(
          *settings, false, "", type == page_type::kShop ? page_type::kCatalog : type, tab.Page().languageIndex);
      // Puts the word at the start of each quoted value: "next"=>"Next" becomes "next"=>"Changed
      // Next". The result is compared with the freshly built labels, not with what the tab held.
      tab.pageLabels = ReplaceAll(labels, "=>\"", "=>\"Changed ");
      return tab.pageLabels != labels;
    }
    default: return false;
  }
}

}  // namespace vlm::testing
