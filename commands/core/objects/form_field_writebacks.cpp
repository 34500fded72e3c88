/*
 * Rewrites a tag string key by key: the old tag is first closed with "&%", then passed through a
 * chain of SetFormKey calls, each working on the result of the one before. Keys the dialog does
 * not edit are thus carried over. In FormFieldTag the field's kind chooses which keys hold its
 * default and sizes, and the width and height are returned as numbers beside the tag.
 */
#include "commands/core/objects/form_field_writebacks.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// SetFormKey takes a value to end at the next "&", so typed text must be escaped before it goes
// into a tag; a bare "&" would cut it short at the next edit.
std::string FormValueEscaped(const std::string& text) { return EscapeNonWordChars(text, "%"); }

// A default on one line: the form's value attribute cannot hold a break.
std::string DefaultOnOneLine(const std::string& text) {
  // "\r\n" must go first: "a\r\nb" becomes "a b", while replacing the single characters first
  // would leave two spaces.
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", " "), "\n", " "), "\r", " ");
}

std::string FormTrueFalse(bool on) { return on ? "TRUE" : "FALSE"; }

// The field name stands between the tag's leading "%" and its first "&".
std::string WithFormFieldName(const std::string& tag, const std::string& name) {
  // With the name "city", "%town&type=EDIT&%" becomes "%city&type=EDIT&%". A tag lacking the "%"
  // or a later "&" comes back unchanged.
  const size_t percent = tag.find('%');
  if (percent == std::string::npos) return tag;
  const size_t amp = tag.find('&', percent + 1);
  if (amp == std::string::npos) return tag;
  return tag.substr(0, percent + 1) + name + tag.substr(amp);
}

// New keys go before the tag's closing "&%", which an older tag may lack.
std::string ClosedFormTag(const std::string& tag) {
  // "%f&id=1" gets "&%" and "%f&id=1&" gets just "%", so no separator is doubled.
  if (tag.ends_with("&%")) return tag;
  if (tag.ends_with("&")) return tag + "%";
  return tag + "&%";
}

}  // namespace

std::string SetFormKey(const std::string& tag, const std::string& key, const std::string& value) {
  // The key is searched with its "&" and "=", which keeps "&id=" from matching inside a longer key
  // name. Setting "&id=" to 7 turns "%f&ID=3&%" into "%f&ID=7&%": the first match is used and its
  // spelling stays.
  const size_t at = FindAsciiNoCase(tag, key);
  if (at != std::string::npos) {
    const size_t start = at + key.size();
    const size_t end = tag.find('&', start);
    return tag.substr(0, start) + value + (end == std::string::npos ? std::string() : tag.substr(end));
  }
  // The key brings its own "&" and the closing "&%" follows it: "%f&%" becomes "%f&id=7&%".
  // Without a closing, a final "&" is added to end the value.
  const size_t anchor = tag.find("&%");
  if (anchor == std::string::npos) return tag + key + value + "&";
  return tag.substr(0, anchor) + key + value + tag.substr(anchor);
}

FormFieldTagResult FormFieldTag(const std::string& oldTag, const FormFieldEdit& edit) {
  const std::string& kind = edit.kind;
  // Closing the tag comes first so that SetFormKey finds an "&%" to insert before.
  std::string tag = ClosedFormTag(oldTag);
  tag = SetFormKey(tag, "&events=", FormValueEscaped(edit.events));
  tag = SetFormKey(tag, "&id=", FormValueEscaped(edit.id));
  tag = SetFormKey(tag, "&title=", FormValueEscaped(edit.title));
  tag = SetFormKey(tag, "&friendlyname=", FormValueEscaped(edit.friendlyName));
  if (kind == "LIST" && edit.predefinedList) {
    tag = SetFormKey(tag, "&default=", FormValueEscaped(DefaultOnOneLine(edit.defaultText)));
  } else if (kind == "LIST") {
    // Entries as the page's list writer reads them: text, "|", value and ";".
    std::string entries;
    // Rows ("Red", "1"), ("", "") and ("Blue", "") give "Red|1;Blue|;": a row is dropped when both
    // of its parts are empty.
    for (const auto& [text, value] : edit.gridRows)
      if (!text.empty() || !value.empty()) entries += text + "|" + value + ";";
    tag = SetFormKey(tag, "&default=", FormValueEscaped(DefaultOnOneLine(entries)));
    tag = SetFormKey(tag, "&defaultval=", FormValueEscaped(DefaultOnOneLine(edit.valueText)));
  } else if (kind == "DPICKER") {
    tag = SetFormKey(tag, "&language=", FormValueEscaped(edit.language));
    tag = SetFormKey(tag, "&format=", FormValueEscaped(edit.pickerFormat));
    tag = SetFormKey(tag, "&defaultval=", FormValueEscaped(DefaultOnOneLine(edit.valueText)));
  } else if (kind == "DATE" || kind == "TIME") {
    // Date and time fields take their default from defaultText but store it under "&defaultval=",
    // unlike the final branch, which stores valueText under "&default=".
    tag = SetFormKey(tag, "&defaultval=", FormValueEscaped(DefaultOnOneLine(edit.defaultText)));
  } else {
    tag = SetFormKey(tag, "&default=", FormValueEscaped(DefaultOnOneLine(edit.valueText)));
  }
  // For a list maxLength means visible rows, so it is left out here and written as "&listsize="
  // below.
  if (edit.maxLengthEnabled && kind != "LIST") tag = SetFormKey(tag, "&maxlength=", std::to_string(edit.maxLength));
  if (kind == "FILE" || kind == "LIST" || kind == "EDIT" || kind == "PASSWORD" || kind == "MEMO")
    tag = SetFormKey(tag, "&usecsshw=", "TRUE");
  if (kind == "MEMO") {
    tag = SetFormKey(tag, "&rows=", std::to_string(edit.rows));
    tag = SetFormKey(tag, "&size=", std::to_string(edit.cols));
  }
  if (kind == "LIST") {
    tag = SetFormKey(tag, "&listsize=", std::to_string(edit.maxLength));
    tag = SetFormKey(tag, "&multiple=", edit.multiple ? "true" : "false");
  }
  if (kind == "FILE") tag = SetFormKey(tag, "&multiple=", edit.multiFilesUpload ? "true" : "false");

  FormFieldTagResult result;
  if (edit.editSettingsShown && kind != "CHECK") {
    // "200px" and " 200 " both give 200. An empty width reports 180 to the caller but writes an
    // empty "&width=", so the tag does not fix a size. For check boxes, or when the edit settings
    // are not shown, result.width stays 0.
    const std::string width = Trim(ReplaceAll(edit.width, "px", ""));
    result.width = width.empty() ? 180 : ParseInt(width, 180);
    tag = SetFormKey(tag, "&width=", width.empty() ? std::string() : std::to_string(result.width));
  }
  if (kind == "MEMO") {
    result.height = ParseInt(Trim(ReplaceAll(edit.height, "px", "")), 0);
    // A height that is not positive leaves the key present with an empty value.
    tag = SetFormKey(tag, "&height=", result.height > 0 ? std::to_string(result.height) : std::string());
  }
  tag = WithFormFieldName(tag, edit.fieldName);
  // Doubled separators, as in "%f&&%", shrink to one. The keys set after this go in place or
  // directly before "&%", so they bring in no new pair.
  tag = ReplaceAll(tag, "&&", "&");
  if (kind == "CHECK" || kind == "RADIO") tag = SetFormKey(tag, "&checked=", edit.checked ? "true" : "false");
  if (edit.editSettingsShown) {
    // These two flags are written in upper case, while "&checked=" and "&multiple=" use lower
    // case.
    tag = SetFormKey(tag, "&required=", FormTrueFalse(edit.required));
    tag = SetFormKey(tag, "&isemail=", FormTrueFalse(edit.isEmail));
  }
  result.tag = tag;
  return result;
}

// Follows the same order as FormFieldTag: close the tag, set the keys, then swap the name at its
// start.
std::string FormButtonTag(const std::string& oldTag, const FormButtonEdit& edit) {
  std::string tag = ClosedFormTag(oldTag);
  tag = SetFormKey(tag, "&caption=", FormValueEscaped(edit.caption));
  tag = SetFormKey(tag, "&buttontype=", FormValueEscaped(edit.buttonType));
  tag = SetFormKey(tag, "&id=", FormValueEscaped(edit.id));
  tag = SetFormKey(tag, "&title=", FormValueEscaped(edit.title));
  tag = SetFormKey(tag, "&friendlyname=", FormValueEscaped(edit.friendlyName));
  tag = WithFormFieldName(tag, edit.fieldName);
  return SetFormKey(tag, "&actions=", FormValueEscaped(edit.actions));
}

std::string ShopButtonTag(const std::string& oldTag, const std::string& target) {
  return SetFormKey(ClosedFormTag(oldTag), "&target=", FormValueEscaped(target));
}

}  // namespace vlm
