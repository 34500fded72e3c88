/*
 * Supplies the choices and the wording for a replacement over the page table; the replacement
 * itself is not done here. ReplaceableFields lists the columns that may be changed, and
 * SourceFieldsFor narrows that list to those whose value can be copied into the chosen one.
 * CategoryChoices gathers the categories in use. BuildReplaceConfirmation then turns the finished
 * request into a sentence, and ReplaceCountText words the result.
 */
#include "commands/core/replace/replace_request.h"

#include <algorithm>
#include <array>

#include "foundation/core/text/dates/date_format.h"
#include "foundation/core/text/search/placeholder_fill.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/page_field_names.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"

namespace vlm {
namespace {

// Entries must be in upper case, because Replaceable raises the field name to upper case before
// comparing.
constexpr std::string_view kNotReplaceable[] = {
    "W_PAGETYPE",  "W_FLOATOFF", "W_ID",      "W_INDEX",    "ICON",        "W_MENUIMAGE",
    "W_CATEGORY",  "W_LANGUAGE", "W_AUTHOR",  "W_DATE",     "W_MENULEVEL", "W_SPECIALPAGEID",
    "W_PAGELEVEL", "W_CURSOR",   "W_CHARSET", "W_MENUNAME", "W_MOBILEPAGE"};

bool Replaceable(std::string_view name) {
  const std::string upper = UpperAscii(name);
  return std::find(std::begin(kNotReplaceable), std::end(kNotReplaceable), upper) == std::end(kNotReplaceable);
}

// A missing date gives empty text, so as a new value it is shown as "<>".
std::string DateShown(const std::optional<TDateTime>& date) {
  return date ? FormatDateTimeText("dd/mm/yyyy", *date) : std::string();
}

std::string SearchValueShown(const ReplaceRequest& request) {
  if (request.field.kind == ValueKind::kDate) return DateShown(request.searchDate);
  return request.searchText;
}

// The source is tested before the field's kind, so copying from a field or clearing reads the same
// for dates and text. The %vv is left for BuildReplaceConfirmation to fill.
std::string NewValueShown(const ReplaceRequest& request) {
  if (request.source == NewValueSource::kFromField) return "value of field <%vv>";
  if (request.source == NewValueSource::kClear) return "empty";
  if (request.field.kind == ValueKind::kDate) return "<" + DateShown(request.newDate) + ">";
  return "<" + request.newText + ">";
}

}  // namespace

std::vector<OfferedField> ReplaceableFields(Dataset& pages) {
  std::vector<OfferedField> fields;
  for (const FieldDef& def : pages.FieldDefs()) {
    const ValueKind kind = ValueKindOf(def.type);
    // Columns whose type has no value kind are left out along with the listed names.
    if (kind == ValueKind::kNone || !Replaceable(def.name)) continue;
    fields.push_back({def.name, FieldNameToCaption(def.name), kind});
  }
  return fields;
}

std::vector<OfferedField> SourceFieldsFor(const std::vector<OfferedField>& fields, const OfferedField& target) {
  std::vector<OfferedField> sources;
  // A field is not offered as its own source, and the kinds must match, so a date column gets only
  // date columns.
  for (const OfferedField& field : fields)
    if (field.kind == target.kind && field.name != target.name) sources.push_back(field);
  return sources;
}

std::vector<std::string> CategoryChoices(Dataset& pages) {
  std::vector<std::string> choices{"all categories"};
  if (!pages.Active() || !pages.HasField("W_CATEGORY")) return choices;
  // The walk uses a cloned cursor, so the caller's cursor stays on its record.
  Dataset walk;
  walk.CloneCursor(pages);
  for (walk.First(); !walk.Eof(); walk.Next()) {
    const std::string stored = walk.FieldByName("W_CATEGORY").AsString();
    if (Trim(stored).empty()) continue;
    // Each record is decoded with its own charset before the comparison, so a category stored in
    // two charsets is listed once when both decode to the same text.
    const std::string category = DecodePageText(stored, GetPageCharset(walk));
    // The search skips the first entry, so a real category named "all categories" is still added.
    if (std::find(choices.begin() + 1, choices.end(), category) == choices.end()) choices.push_back(category);
  }
  return choices;
}

// Scope and action are templates joined first and filled together at the end.
std::string BuildReplaceConfirmation(const ReplaceRequest& request) {
  const bool category = !request.category.empty();
  std::string scope;
  switch (request.scope) {
    case ReplaceScope::kAllRecords:
      scope = category ? "In all records in category <" + request.category + "> in field <%s> "
                       : "In all records in field <%s> ";
      break;
    case ReplaceScope::kWhereValueIs:
      scope = category ? "In category <" + request.category + "> in field <%s>\r\nwhere field contains <%ov> "
                       : "In all records in field <%s>\r\nwhere field contains <%ov> ";
      break;
    case ReplaceScope::kWhereEmpty: scope = "In all empty records in field <%s>"; break;
  }
  std::string action;
  switch (request.mode) {
    case ReplaceMode::kAdd: action = "the value %vt will be added"; break;
    case ReplaceMode::kReplace: action = "\r\ncurrent value will be replaced by %vt "; break;
    case ReplaceMode::kReplaceSearchString: action = " search string will be replaced by %vt "; break;
  }
  // The new-value text names the source column itself.
  const std::string newValue =
      FillPlaceholders(NewValueShown(request), std::array{Placeholder{"%vv", request.sourceField.caption}});
  // For all records, field caption "Title", mode kReplace and new text "new", this gives "In all
  // records in field <Title>", a line break, then "current value will be replaced by <new>".
  const std::array placeholders{Placeholder{"%vt", newValue}, Placeholder{"%vv", request.sourceField.caption},
                                Placeholder{"%ov", SearchValueShown(request)},
                                Placeholder{"%s", request.field.caption}};
  return FillPlaceholders(scope + action, placeholders);
}

std::string ReplaceCountText(int count) {
  if (count == 0) return "No items replaced";
  if (count == 1) return "One item replaced";
  return std::to_string(count) + " items replaced";
}

}  // namespace vlm
