#include "generation/core/macros/field_macros.h"

#include <cmath>

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/dates/date_format.h"
#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/dataset/dataset.h"

namespace vlm {
namespace {

bool IsDateColumn(FieldType type) {
  return type == FieldType::Date || type == FieldType::Time || type == FieldType::DateTime;
}

// The macro text around the first "%" + N + "%": a date form that wraps it,
// or the plain macro.
std::string FindMacroText(const std::string& text, const std::string& macro) {
  for (const char* form : {"%FORMATDATE(", "%AGE(", "%DAYS("}) {
    std::string start = form + macro;
    size_t at = text.find(start);
    if (at == std::string::npos) continue;
    size_t end = text.find('%', at + start.size());
    if (end == std::string::npos) continue;  // an unclosed form falls back to the plain macro
    return text.substr(at, end - at + 1);
  }
  return macro;
}

long long RoundHalfEven(double value) { return std::llround(std::nearbyint(value)); }

// What replaces MacroText; empty removes the macro.
std::string MacroValue(const std::string& macroText, const Field& field) {
  if (field.IsNull()) return {};
  if (IsDateColumn(field.DataType())) {
    TDateTime value = field.AsDateTime();
    if (macroText.starts_with("%FORMATDATE")) {
      std::string format = ExtractBetweenCS(macroText, ",", ")%", "", true);
      return FormatDateTimeText(format.empty() ? "dd mmmmm yyyy" : format, value);
    }
    if (macroText.starts_with("%AGE")) return std::to_string(RoundHalfEven((NowDateTime() - value) / 365.0));
    if (macroText.starts_with("%DAYS")) return std::to_string(RoundHalfEven(value));
  }
  // A column that is no date inside a date form is shown as its value.
  return field.AsString();
}

}  // namespace

std::string ExpandFieldMacro(const std::string& html, const std::string& columnName, Dataset& dataset) {
  if (FindAsciiNoCase(html, columnName) == std::string::npos || !dataset.HasField(columnName)) return html;
  Field field = dataset.FieldByName(columnName);
  std::string text = html;
  if (FindAsciiNoCase(text, "%25" + columnName + "%25") != std::string::npos)
    ReplaceAllCasesIn(text, "%25" + columnName + "%25", "%" + columnName + "%");
  if (FindAsciiNoCase(text, "%28%" + columnName + "%%29") != std::string::npos)
    ReplaceAllCasesIn(text, "%28%" + columnName + "%%29", "(%" + columnName + "%)");
  const std::string name = UpperAscii(columnName);
  const std::string macro = "%" + name + "%";
  ReplaceAllCasesIn(text, "%" + columnName + "%", macro);

  if (name == "W_CATEGORY" && text.find("%W_CATEGORY_ID%") != std::string::npos)
    ReplaceAllCasesIn(text, "%W_CATEGORY_ID%", LowerAscii(ReplaceNonWordChars(field.AsString(), false)));

  while (text.find(macro) != std::string::npos) {
    std::string macroText = FindMacroText(text, macro);
    std::string value = MacroValue(macroText, field);
    std::string next = text;
    if (name == "W_WAPPAGE" && !value.empty()) ReplaceAllIn(next, "=" + macroText, "=" + UrlEncode(value));
    // A column's value is text in the page, never markup or PHP.
    ReplaceAllIn(next, macroText, HtmlEncode(value));
    if (next == text) break;
    text = std::move(next);
  }
  return text;
}

std::string ExpandFieldMacros(Dataset& dataset, const std::string& html) {
  // A page whose only field macros were URL-encoded by the editor counts too.
  if (FindAsciiNoCase(html, "%W_") == std::string::npos && FindAsciiNoCase(html, "%25W_") == std::string::npos)
    return html;
  std::string text = html;
  for (const FieldDef& def : dataset.FieldDefs()) text = ExpandFieldMacro(text, def.name, dataset);
  return text;
}

}  // namespace vlm
