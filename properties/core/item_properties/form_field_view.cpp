/*
 * Turns the parameter text of a form object's tag into the panel switches and starting values a
 * dialog shows for it. ReadFormField drives the work and fills one view step by step. It settles
 * the subtype first, because that decides which panels open, and the later helpers read panel
 * flags, field name and required state already stored in the view. For a predefined list the view
 * carries only a request naming a section and the texts to select. FillComboFromRequestIni takes
 * those names as separate arguments and loads the options from request.ini.
 */
#include "properties/core/item_properties/form_field_view.h"

#include <algorithm>
#include <initializer_list>

#include "content/core/params/object_params.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/page_field_names.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_types.h"

namespace vlm::props {
namespace {

bool KindOneOf(const std::string& kind, std::initializer_list<const char*> kinds) {
  return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return kind == k; });
}

// The entries of a ";"-separated list; the last one counts without its ";".
std::vector<std::string> FormListEntries(const std::string& text) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    // Empty entries are dropped, so "a;;b;" gives just "a" and "b", and an index into the result
    // is not a position in the text.
    if (end > start) entries.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

// The match is exact and the first one wins. The -1 for a missing text is what callers store or
// test as "nothing selected".
int FormEntryIndex(const std::vector<std::string>& entries, const std::string& text) {
  const auto at = std::find(entries.begin(), entries.end(), text);
  return at == entries.end() ? -1 : static_cast<int>(at - entries.begin());
}

// An explicit subtype wins, and the mere presence of "defaultval=" also stops the guessing, so
// such a tag without a subtype returns an empty one. Otherwise the subtype is inferred from the
// field name. The "%" and "&" in the patterns bind the whole name: "%county&" matches,
// "%mycounty&" does not.
std::string FormFieldSubtype(const std::string& params) {
  std::string subtype = ParamValue(params, "subtype");
  if (!subtype.empty() || params.find("defaultval=") != std::string::npos) return subtype;
  if (ContainsNoCase(params, "%country&") || ContainsNoCase(params, "%x_country&")) return "country";
  if (ContainsNoCase(params, "%county&")) return "county";
  for (const char* state : {"%X_STATE&", "%C_STATE&", "%STATE&"})
    if (ContainsNoCase(params, state)) return "state";
  return {};
}

// An explicit type wins over the marker texts, which are tested in order and with their case. A
// tag with none of them is a submit button, so the result is never empty.
std::string FormButtonTypeOf(const std::string& params) {
  std::string type = DecodedParamValue(params, "buttontype");
  if (!type.empty()) return type;
  if (params.find("REQUEST_RESET") != std::string::npos) return "reset";
  if (params.find("%subs_subscribe") != std::string::npos) return "subscribe";
  if (params.find("%subs_unsubscribe") != std::string::npos) return "unsubscribe";
  return "submit";
}

// A first answer only: ReadFormListValues later opens the value or default panel for lists, and
// ReadFormField opens the caption panel for further kinds such as BOOKMARK.
FormFieldPanels FormPanelsOf(const std::string& kind, bool predefinedList) {
  FormFieldPanels p;
  p.valuesGrid = kind == "LIST" && !predefinedList;
  p.tagAttributes = KindOneOf(kind, {"BUTTON", "FORMBUTTON", "SUBMIT", "MEMO", "EDIT", "PASSWORD", "CHECK", "RADIO",
                                     "DATE", "DPICKER", "TIME", "LIST"});
  p.buttonType = kind == "FORMBUTTON";
  p.editSettings = KindOneOf(kind, {"MEMO", "EDIT", "PASSWORD", "CHECK", "FILE", "LIST", "DATE", "DPICKER", "TIME"});
  p.multipleUpload = kind == "FILE";
  p.defaultValue = KindOneOf(kind, {"CHECK", "RADIO", "DATE", "DPICKER", "TIME"});
  p.value = KindOneOf(kind, {"MEMO", "EDIT", "CHECK", "RADIO", "DPICKER"});
  p.caption = KindOneOf(kind, {"SHOPCHECKOUT", "SHOPPAYPALCHECKOUT", "FORMBUTTON", "SUBMIT", "RESET", "BUTTON"});
  p.target = KindOneOf(kind, {"SHOPCHECKOUT", "SHOPPAYPALCHECKOUT"});
  return p;
}

void ReadFormListValues(const std::string& params, const FormFieldContext& context, FormFieldView& view) {
  RequestListSource& list = view.requestList;
  const std::string selected = DecodedParamValue(params, "default");
  if (view.subtype == "country_localized") {
    // The parts are section, region, the text the tag selects and the text to fall back on, in the
    // order RequestListSource declares them.
    list = {"COUNTRYCOMBO", "US", selected, ""};
    // A code "de" asks for section "COUNTRYCOMBO_de"; an empty code or "0" keeps the plain name.
    if (!context.languageCode.empty() && context.languageCode != "0") list.listName += "_" + context.languageCode;
  } else if (view.subtype == "country") {
    list = {"COUNTRYCOMBO", "US", selected, "United States"};
  } else if (view.subtype == "state") {
    list = {"STATECOMBO", ParamValue(params, "state_values", "US"), selected, "[Select State]"};
  } else if (view.subtype == "county") {
    list = {"COUNTYCOMBO", "US", selected, "[Select County]"};
  } else {
    // Handed over without decoding, because FillValuesGrid splits at ";" and "|" first and decodes
    // each cell afterwards. Decoding here would turn an encoded separator inside a cell into a
    // real one.
    view.gridRows = FillValuesGrid(ParamValue(params, "default"));
    view.valueText = DecodedParamValue(params, "defaultval");
    view.panels.value = true;
    return;
  }
  // Reached by the predefined lists alone; a free list has returned above with the value panel
  // open instead.
  view.panels.defaultValue = true;
}

void ReadFormEditSettings(const std::string& params, const std::string& kind, FormFieldView& view) {
  if (kind != "CHECK") {
    view.widthShown = true;
    view.width = ParamValue(params, "width");
    // A width of "0" stands for "not set" and is replaced by the kind's own default; other texts
    // are kept as they are.
    if (view.width == "0") view.width = kind == "DATE" || kind == "TIME" ? "60" : "180";
  }
  view.maxLengthEnabled = KindOneOf(kind, {"EDIT", "PASSWORD", "MEMO"}) || view.panels.valuesGrid;
  if (kind == "MEMO") {
    view.heightShown = view.colsShown = view.rowsShown = true;
    view.height = ParamValue(params, "height");
    if (view.height == "0") view.height = "180";
    // A missing, unreadable or zero count ends up as 0 here and then takes the default, so a memo
    // starts with at least some columns and rows.
    view.cols = ParseInt(ParamValue(params, "Size"), 0);
    if (view.cols == 0) view.cols = 34;
    view.rows = ParseInt(ParamValue(params, "rows"), 0);
    if (view.rows == 0) view.rows = 8;
  }
  if (KindOneOf(kind, {"MEMO", "EDIT", "PASSWORD", "FILE"}))
    view.maxLength = ParseInt(ParamValue(params, "maxlength"), 0);
  if (kind == "FILE") view.multiFilesUpload = ParamIsTrue(params, "multiple");
  // For a free list the max length field is reused for the number of visible rows, hence the
  // changed label. It is at least 1, and multiple selection needs more than one row: a listsize of
  // 1 with "multiple" set still gives multiple as false.
  if (kind == "LIST" && view.panels.valuesGrid) {
    view.maxLength = std::max(1, ParseInt(ParamValue(params, "listsize"), 0));
    view.multipleShown = true;
    view.multipleEnabled = view.maxLength > 1;
    view.multiple = view.multipleEnabled && ParamIsTrue(params, "multiple");
    view.maxLengthLabel = "Visible Rows";
  }
  // Not final for the e-mail field: ReadFormEmailField may still force it to true, so it has to
  // run after this.
  view.required = ParamIsTrue(params, "Required");
  view.isEmail = ParamIsTrue(params, "isemail");
}

// Needs fieldName and required to be set in the view already, as it compares the one and may
// override the other.
void ReadFormEmailField(const std::string& params, const FormFieldContext& context, FormFieldView& view) {
  if (context.emailFieldName.empty()) {
    view.requiredEnabled = !context.loginForm;
    return;
  }
  // The page's e-mail field can have its required state changed on a request page only; other
  // fields can on any page but the login form.
  view.requiredEnabled =
      !context.loginForm && (context.pageType == page_type::kRequest || view.fieldName != context.emailFieldName);
  // The e-mail field is forced to required, except on a request page whose tag states a Required
  // value; there the tag's own value stands.
  if ((ParamValue(params, "Required").empty() || context.pageType != page_type::kRequest) &&
      view.fieldName == context.emailFieldName)
    view.required = true;
  view.isEmailField = view.fieldName == context.emailFieldName;
}

}  // namespace

bool IsFormFieldKind(const std::string& kind) {
  return KindOneOf(kind, {"SHOPCHECKOUT",
                          "SHOPPAYPALCHECKOUT",
                          "FILE",
                          "SUBMIT",
                          "RESET",
                          "TIME",
                          "DATE",
                          "BOOKMARK",
                          "BUTTON",
                          "FORMBUTTON",
                          "OUTPUT",
                          "IMAGE",
                          "MEMO",
                          "EDIT",
                          "PASSWORD",
                          "CHECK",
                          "RADIO",
                          "LIST",
                          "TOPICITEM",
                          "NEWSITEMS",
                          "DROPDOWNREADONLY",
                          "HEADERSTOP",
                          "FOOTERSTART",
                          "EDAREA",
                          "DPICKER"});
}

FormFieldView ReadFormField(const std::string& params, const FormFieldContext& context) {
  const std::string& kind = context.kind;
  FormFieldView view;
  view.subtype = FormFieldSubtype(params);
  // A subtype of "none" counts as a free list, just like an empty one.
  const bool predefined = !view.subtype.empty() && view.subtype != "none";
  view.panels = FormPanelsOf(kind, predefined);
  view.nameEditable = view.panels.tagAttributes && kind != "BUTTON";
  if (view.panels.tagAttributes) {
    view.events = DecodedParamValue(params, "events");
    view.title = DecodedParamValue(params, "title");
    view.id = DecodedParamValue(params, "id");
    view.friendlyName = DecodedParamValue(params, "friendlyname");
  }

  const bool button = KindOneOf(kind, {"BUTTON", "SUBMIT", "RESET", "FORMBUTTON"});
  if (button) {
    // Replaces what "events" gave for the buttons that have tag attributes. RESET has none, so
    // this is the only place its events are read.
    view.events = DecodedParamValue(params, "actions");
    view.buttonType = FormButtonTypeOf(params);
  } else if (kind == "MEMO" || kind == "EDIT") {
    view.valueText = DecodedParamValue(params, "default");
  } else if (kind == "CHECK" || kind == "RADIO") {
    view.defaultEntries = {"Yes", "No"};
    view.defaultIndex = ParamIsTrue(params, "checked") ? 0 : 1;
    view.valueText = DecodedParamValue(params, "default");
  }
  if (kind == "DPICKER") {
    view.defaultLabel = "Language";
    view.defaultEntries = {"English", "French",     "German",    "Bulgarian", "Czech",
                           "Dutch",   "Hebrew",     "Hungarian", "Italian",   "Norwegian",
                           "Polish",  "Portuguese", "Russian",   "Slovenian", "Spanish"};
    // A language that is not in the list leaves the index at -1; unlike the date and time lists,
    // there is no fall back to the first entry.
    view.defaultIndex = FormEntryIndex(view.defaultEntries, ParamValue(params, "language"));
    view.pickerFormatShown = true;
    view.pickerFormat = DecodedParamValue(params, "format");
    view.valueText = DecodedParamValue(params, "defaultval");
  } else if (kind == "DATE" || kind == "TIME") {
    view.defaultLabel = "Values";
    // An entry may carry a value after a bar, and only its text is kept: "Noon|12" becomes "Noon".
    // Without a bar, find returns npos and substr keeps the whole entry.
    for (const std::string& entry : FormListEntries(DecodedParamValue(params, "default")))
      view.defaultEntries.push_back(entry.substr(0, entry.find('|')));
    // Has to follow the loop, since defaultval is compared with the shortened texts. No match
    // selects the first entry, and an empty list stays at -1.
    view.defaultIndex = FormEntryIndex(view.defaultEntries, DecodedParamValue(params, "defaultval"));
    if (view.defaultIndex < 0 && !view.defaultEntries.empty()) view.defaultIndex = 0;
  } else if (kind == "LIST") {
    ReadFormListValues(params, context, view);
  }

  if (kind == "BOOKMARK") {
    view.panels.caption = true;
    view.bookmarkList = true;
    view.useCombo = ParamIsTrue(params, "combo");
    view.comboField = DecodedParamValue(params, "combofield");
  }
  if (button || KindOneOf(kind, {"SHOPPAYPALCHECKOUT", "SHOPCHECKOUT", "TOPICITEM", "NEWSITEMS"})) {
    view.panels.caption = true;
    view.caption = DecodedParamValue(params, "Caption");
    if (params.find("target=") == std::string::npos) {
      // A tag without a target gets the same index as "_blank".
      view.targetIndex = 2;
    } else {
      view.targetText = ExtractBetween(params, "target=", "&");
      // The added quote closes a value that only opens one, so "_top" is found with or without its
      // closing quote. A value with no quotes gives an empty result here and is used as it stands.
      const std::string bare = ExtractBetween(view.targetText + "\"", "\"", "\"");
      const std::string target = bare.empty() ? view.targetText : bare;
      // An empty target is 0, and a name other than the two known ones gives -1, with the name
      // itself left in targetText.
      view.targetIndex = target.empty() ? 0 : target == "_top" ? 1 : target == "_blank" ? 2 : -1;
      view.targetText = target;
    }
  }
  if (view.panels.editSettings) ReadFormEditSettings(params, kind, view);
  view.isEmailEnabled = kind == "EDIT" && (context.miniEditor || IsWholeFormPageType(context.pageType));

  // The name is the text between the first "%" and the next "&"; "fname" serves only when that is
  // empty. The friendly name, the locked state and the e-mail rules below all depend on it.
  view.fieldName = UrlDecode(ExtractBetween(params, "%", "&"));
  if (view.fieldName.empty()) view.fieldName = DecodedParamValue(params, "fname");
  if (kind == "EDAREA") {
    view.editableArea = true;
    view.areaTypeShown = context.pageType == page_type::kOnlineEditable;
    view.galleryShown = context.pageType != page_type::kOnlineEditable;
    view.adminOnly = ParamValue(params, "ea_adminonly") == "1";
    view.global = ParamValue(params, "ea_global") == "1";
    view.gallery = ParamValue(params, "ea_gallery") == "1";
    view.contentBuilder = ParamValue(params, "contentBuilder") == "1";
    // Held to 0 through 3, so an unreadable value gives 0 and 7 gives 3.
    view.areaType = std::clamp(ParseInt(ParamValue(params, "ea_singleline"), 0), 0, 3);
  }
  // Only fills a gap: a friendly name from the tag is kept.
  if (view.friendlyName.empty() && !view.fieldName.empty()) view.friendlyName = FieldNameToCaption(view.fieldName);
  view.lockedEnabled = view.fieldName != "ec_PaymentMethod" && !context.loginForm && kind != "BUTTON";
  ReadFormEmailField(params, context, view);
  return view;
}

// A single "|" anywhere switches the whole text to pairs. "a|1;b" therefore gives ("a","1") and
// ("b",""), while "a;b" gives ("a","a") and ("b","b").
std::vector<std::pair<std::string, std::string>> FillValuesGrid(const std::string& values) {
  std::vector<std::pair<std::string, std::string>> rows;
  const bool withValues = values.find('|') != std::string::npos;
  for (const std::string& entry : FormListEntries(values)) {
    if (!withValues) {
      rows.emplace_back(UrlDecode(entry), UrlDecode(entry));
      continue;
    }
    const size_t bar = entry.find('|');
    rows.emplace_back(UrlDecode(entry.substr(0, bar)),
                      bar == std::string::npos ? std::string() : UrlDecode(entry.substr(bar + 1)));
  }
  return rows;
}

// The selection is settled by falling priority: the option whose value attribute equals the given
// value, then the entry equal to selectText, then defaultText, then the first entry. It stays -1
// only when no options were found.
RequestListEntries FillComboFromRequestIni(const std::string& templateFolder, const std::string& appFolder,
                                           const std::string& projectFolder, const std::string& listName,
                                           const std::string& selectText, const std::string& defaultText,
                                           const std::string& value, const std::string& region) {
  // Only a region other than "US" changes the section: "STATECOMBO" with region "CA" reads
  // "STATECOMBO-CA".
  const std::string section = region.empty() || region == "US" ? listName : listName + "-" + region;
  const std::vector<std::string> lines =
      SplitTextLines(GetTemplateIniSection("request.ini", templateFolder, appFolder, section, projectFolder));
  RequestListEntries list;
  int valueLine = -1;
  // The entries are the select element's options, its prompt included.
  for (const std::string& line : lines) {
    if (line.find("<option") == std::string::npos) continue;
    const size_t close = line.find('>');
    list.entries.push_back(close == std::string::npos ? line : line.substr(close + 1));
    // The index is that of the entry just added, not of the line, since lines without an option
    // are skipped. If several options share the value, the last one wins.
    if (!value.empty() && ExtractBetween(line, "value=\"", "\"") == value)
      valueLine = static_cast<int>(list.entries.size()) - 1;
  }
  if (!selectText.empty()) list.selected = FormEntryIndex(list.entries, selectText);
  // Done after the text match so that a match by value overrides it.
  if (valueLine >= 0) list.selected = valueLine;
  if (list.selected < 0) list.selected = FormEntryIndex(list.entries, defaultText);
  if (list.selected < 0 && !list.entries.empty()) list.selected = 0;
  return list;
}

}  // namespace vlm::props
