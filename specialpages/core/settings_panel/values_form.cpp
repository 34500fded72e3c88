/*
 * Builds the rows of an HTML form from the sections of a definition text, wraps them into a page,
 * and turns the posted form back into a pair list. Current values may arrive as a pair list or as
 * plain lines; both are brought to "key=value" lines behind a leading line break, so one line
 * search serves the form and the later lookup in a stored list. The hidden "action" field links
 * page and parser: it follows the rows, and its arrival marks a complete post. Nothing is kept
 * between calls.
 */
#include "specialpages/core/settings_panel/values_form.h"

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm::sp_panel {
namespace {

struct MailLabel {
  std::string_view key;
  std::string_view label;
};

constexpr MailLabel kMailMessageLabels[] = {
    {"sr_activated_msg", "Activated Message(email)"},
    {"sr_blocked_msg", "Blocked Message(email)"},
    {"sr_email_msg", "Registration Message(email)"},
    {"sr_forgotpass_msg", "Forgot password Message(email)"},
    {"sr_forgotpass_msg0", "Forgot password 2 Message(email)"},
};
constexpr MailLabel kMailSubjectLabels[] = {
    {"sr_activated_subject", "Activated subject(email)"},
    {"sr_blocked_subject", "Blocked subject(email)"},
    {"sr_email_subject", "Registration subject(email)"},
    {"sr_forgotpass_subject", "Forgot password subject(email)"},
    {"sr_forgotpass_subject0", "Forgot password 2 subject(email)"},
};

// An empty result means the key is not in the table; the form builder uses that to tell mail texts
// from other labels.
std::string_view FormLabelOf(std::span<const MailLabel> labels, std::string_view key) {
  for (const MailLabel& label : labels)
    if (label.key == key) return label.label;
  return {};
}

// The text after "\n" + key + "=" up to the next line break; found is false without the marker.
std::string FormLineValue(std::string_view lines, std::string_view key, bool& found) {
  // The line break in front ties the key to the start of a line, so "title" does not match inside
  // "subtitle=". The searched text must therefore begin with a line break, or its first line is
  // missed.
  const std::string marker = "\n" + std::string(key) + "=";
  const size_t at = lines.find(marker);
  // A key with nothing after "=" counts as found, so a stored blank stays blank and does not fall
  // back to a default.
  found = at != std::string_view::npos;
  if (!found) return {};
  const size_t start = at + marker.size();
  const size_t end = lines.find_first_of("\r\n", start);
  return std::string(lines.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::vector<std::string> FormFields(std::string_view list) {
  std::vector<std::string> fields;
  SplitToList('|', list, fields);
  return fields;
}

// Text in the form's markup; a stored "&quot;" shows as the quote it stands for.
std::string FormHtml(std::string_view text) { return HtmlEncode(ReplaceAll(text, "&quot;", "\"")); }

}  // namespace

std::string BuildValuesForm(const ValuesFormInput& input) {
  // The two lists are joined without a separator, so the section has to end with "|" to keep its
  // last key apart from the first extra one.
  std::string keyList = GetTextSection(input.definition, input.keysSection, true) + input.extraKeys;
  std::string required = GetTextSection(input.definition, "required", true);
  // Only label sets may be sorted. Feed settings find their default and their type by the key's
  // position, which sorting would shift.
  if (input.labels) {
    keyList = SortFields('|', keyList);
    required = SortFields('|', required);
  }
  const std::string defaults =
      "\n" + GetTextSection(input.definition, input.labels ? input.languageCode : "values", true);
  // Stays empty for EN itself, whose section is already in the defaults; this switches off the
  // second lookup below.
  const std::string english =
      input.labels && input.languageCode != "EN" ? "\n" + GetTextSection(input.definition, "EN", true) : std::string();
  // Feed defaults by position: empty fields count.
  std::vector<std::string> defaultValues;
  const std::string valueList = GetTextSection(input.definition, "values", true);
  // Reads one field per separator, so each value needs a closing separator to be counted.
  for (int n = 1, count = CountSeparators(valueList); n <= count; ++n) defaultValues.push_back(GetField(valueList, n));
  const std::string rawTypes = GetTextSection(input.definition, "types", true);
  const std::string typeKeys = GetTextSection(input.definition, "type_keys", true);

  std::string initial = input.initialValues;
  if (initial.find("=>") != std::string::npos) {
    // Separators go first, while their quotes still mark them: "a"=>"1","b"=>"2" becomes "a=1, a
    // line break and b=2", and the next step drops the outer quotes.
    initial = ReplaceAll(ReplaceAll(initial, "\"=>\"", "="), "\",\"", "\n");
    initial = ReplaceAll(ReplaceAll(initial, "\"", ""), "%5C%27", "%27");
  }
  initial = "\n" + initial;

  std::string rows;
  const std::vector<std::string> keys = FormFields(keyList);
  for (size_t position = 0; position < keys.size(); ++position) {
    const std::string& key = keys[position];
    bool found = false;
    std::string value = FormLineValue(initial, key, found);
    // A missing label is looked up in the chosen language, then in English, and at last shows its
    // own key, so no label row comes out without a text.
    if (!found && input.labels) {
      value = FormLineValue(defaults, key, found);
      if (!found && !english.empty()) value = FormLineValue(english, key, found);
      if (!found) value = key;
    } else if (!found) {
      // Keys past the end of the defaults, such as appended extra keys, start empty.
      value = position < defaultValues.size() ? defaultValues[position] : std::string();
    }
    // The numeric quote escapes must be replaced before the URL decoding below, which would turn
    // their "%5C" into a backslash and hide the pattern.
    value = ReplaceAll(ReplaceAll(ReplaceAll(value, "%5C39", "'"), "%5C34", "&quot;"), "\"", "&quot;");
    const std::string shown = UrlDecode(JsUnescapeQuotes(value));
    const std::string name = FormHtml(key);
    if (input.labels) {
      // Mail messages get a multi-line box, in which each stored "##" shows as a line break; the
      // other labels get a one-line input.
      if (const std::string_view label = FormLabelOf(kMailMessageLabels, key); !label.empty()) {
        rows += "<tr><td><span class=\"rvt\">" + std::string(label) + "</span><br><textarea name=\"" + name +
                "\" class=\"input1 rvt_edit\" style=\"height:120px;\">" + FormHtml(ReplaceAll(shown, "##", "\n")) +
                "</textarea></td></tr>";
        continue;
      }
      const std::string_view subject = FormLabelOf(kMailSubjectLabels, key);
      rows += "<tr><td><span class=\"rvt\">" + (subject.empty() ? FormHtml(key) : std::string(subject)) +
              "</span><br><input name=\"" + name + "\" value=\"" + FormHtml(shown) +
              "\" type=\"edit\" class=\"input1 rvt_edit\"></td></tr>";
      continue;
    }
    // Fields are numbered from 1, while the key positions start at 0.
    const std::string type = GetField(rawTypes, static_cast<int>(position) + 1);
    // A type becomes a drop-down when "type_keys" lists it; a type named "freq" would take its
    // choices from the section "type_values_freq". Other types fall through to the plain input.
    if (!type.empty() && type != "text" && FindField(typeKeys, type) > 0) {
      std::string options;
      // The choice equal to the decoded value is preselected. If none matches, no option is marked
      // and a browser shows the first.
      for (const std::string& choice : FormFields(GetTextSection(input.definition, "type_values_" + type, true)))
        options += "<option value=\"" + FormHtml(choice) + (choice == UrlDecode(value) ? "\" selected>" : "\">") +
                   FormHtml(choice) + "</option>";
      rows += "<tr><td><span class=\"rvt\">" + FormHtml(key) + "</span><br><select name=\"" + name +
              "\" class=\"input1 rvt_edit\">" + options + "</select></td></tr>";
      continue;
    }
    const std::string star = FindField(required, key) > 0 ? "<em style=\"color:red;\">*</em>" : "";
    rows += "<tr><td><span class=\"rvt\">" + FormHtml(key) + star + "</span><br><input name=\"" + name + "\" value=\"" +
            FormHtml(shown) + "\" type=\"edit\" class=\"input1 rvt_edit\"></td></tr>";
  }
  return "<table>" + rows + "</table>";
}

std::string ValuesFormPage(std::string_view skeleton, const std::string& rows, const std::string& caption,
                           bool feedSettings, const std::string& charsetName) {
  // The hidden field comes after the rows because browsers post fields in document order and the
  // parser stops reading at "action".
  std::string page = ReplaceFirst(skeleton, "%FORM%",
                                  "<form id=\"frm_main\" name=\"frm\" method=\"post\" action=\"saveme.html\">" + rows +
                                      "<input name=\"action\" value=\"save\" type=\"hidden\"></form>");
  page = ReplaceFirst(page, "%CAPTION%", FormHtml(caption));
  if (feedSettings)
    page = ReplaceFirst(page, "<!--caption2-->",
                        "<em style=\"color:red;\">*</em><span class=\"req\"> Required Fields!</span>");
  if (!charsetName.empty()) page = ReplaceFirst(page, "charset=UTF-8", "charset=" + charsetName);
  return page;
}

std::string PostedValuesToPairList(std::string_view body) {
  std::string pairs;
  bool saved = false;
  size_t start = 0;
  // A last field without "&" ends at the body's size; start then moves one past it, which ends the
  // loop.
  while (start <= body.size()) {
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string_view field = body.substr(start, end - start);
    start = end + 1;
    if (field.empty()) continue;
    const size_t equals = field.find('=');
    // Runs on a part already cut at "&" and "=", so escaped ones stay in the text. "+" becomes a
    // blank before decoding, which keeps an escaped "%2B" as a plus sign.
    const auto decoded = [](std::string_view part) {
      std::string text = UrlDecode(ReplaceAll(part, "+", " "));
      std::erase(text, '\0');
      return ReplaceAll(text, "\"", "&quot;");
    };
    const std::string name = decoded(field.substr(0, equals));
    const std::string value = equals == std::string_view::npos ? std::string() : decoded(field.substr(equals + 1));
    // The name is reserved: fields from here on are not read.
    if (name == "action") {
      saved = true;
      break;
    }
    if (!pairs.empty()) pairs += ",";
    // For example, title=a%26b&link=&action=save gives "title"=>"a&b","link"=>"".
    pairs += "\"" + name + "\"=>\"" + value + "\"";
  }
  return saved ? pairs : std::string();
}

std::string PairListValue(std::string_view pairs, std::string_view key) {
  bool found = false;
  // Only bare quotes are stripped, so a quote stored as "&quot;" comes back in that form.
  const std::string lines = "\n" + ReplaceAll(ReplaceAll(ReplaceAll(pairs, "\"=>\"", "="), "\",\"", "\n"), "\"", "");
  return FormLineValue(lines, key, found);
}

}  // namespace vlm::sp_panel
