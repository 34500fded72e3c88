// The values editor's form: named texts (a language's labels, or a feed's
// settings) as rows of an HTML form built from a definition file, and the
// posted form back as a pair list ("key"=>"value","key2"=>"value2").
#pragma once
#include <string>
#include <string_view>

namespace vlm::sp_panel {

struct ValuesFormInput {
  std::string definition;     // the definition file's text
  std::string keysSection;    // "keys", "keys_user", "keys_months" ...
  std::string extraKeys;      // "key|" each, after the section's keys
  std::string initialValues;  // a pair list, or "key=value" lines
  bool labels = true;         // label set (sorted, language defaults) or feed settings
  std::string languageCode;   // label sets: "EN", "DE" ...
};

// The form's rows inside "<table>" ... "</table>".
std::string BuildValuesForm(const ValuesFormInput& input);

// The page of the form: the "[settings.ini]" skeleton with the form, the
// caption and, for feed settings, the required-fields note filled in.
std::string ValuesFormPage(std::string_view skeleton, const std::string& rows, const std::string& caption,
                           bool feedSettings, const std::string& charsetName);

// The posted body (url-encoded fields, "+" for blanks) as a pair list in the
// order of the fields, up to the "action" field; empty when it has none.
// Each field is decoded on its own, so a value may hold "&", "=" or ","; a
// double quote in a value becomes "&quot;", so the list always parses.
std::string PostedValuesToPairList(std::string_view body);

// The value stored under the key in a pair list; "" when missing.
std::string PairListValue(std::string_view pairs, std::string_view key);

}  // namespace vlm::sp_panel
