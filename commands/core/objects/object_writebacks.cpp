/*
 * Converts between tag strings and the values of several object dialogs. Bullets and rules have a
 * reader and a writer that builds the tag afresh from the values, so other keys of the old tag are
 * not carried over. Hidden fields, bookmark lists and editable areas instead have their existing
 * tag edited in place.
 */
#include "commands/core/objects/object_writebacks.h"

#include "content/core/params/object_params.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"

namespace vlm {
namespace {

std::string Escaped(const std::string& text) { return EscapeNonWordChars(text, "%"); }

// The text after Key (any case) up to the next "&" becomes Value; a tag
// without the key is returned unchanged.
std::string ReplaceKeyValue(const std::string& tag, std::string_view key, const std::string& value) {
  // Unlike SetFormKey for form fields, this never adds a key; the value runs to the next "&" or
  // the end of the tag.
  const size_t at = FindAsciiNoCase(tag, key);
  if (at == std::string::npos) return tag;
  const size_t start = at + key.size();
  const size_t end = tag.find('&', start);
  return tag.substr(0, start) + value + (end == std::string::npos ? std::string() : tag.substr(end));
}

// Every Chunk (any case) removed, and appended again when On.
std::string ToggleChunk(const std::string& tag, std::string_view chunk, bool on) {
  // Removing first keeps repeated saves from piling up copies. A chunk that stays on moves to the
  // end: "a&ea_gallery=1&b" becomes "a&b&ea_gallery=1".
  const std::string without = ReplaceAllNoCase(tag, chunk, "");
  return on ? without + std::string(chunk) : without;
}

}  // namespace

BulletValues ReadBulletTag(const std::string& tag) {
  if (tag.empty()) return {};
  // The braces fill BulletValues by position, so the order must match its fields.
  return {ParseInt(BareParamValue(tag, "align="), 0), ParseInt(BareParamValue(tag, "hspace="), 0),
          ParseInt(BareParamValue(tag, "vspace="), 0)};
}

std::string BulletTag(const BulletValues& values) {
  // Values 1, 4 and 2 give "align=1&hspace=4&vspace=2&"; the last "&" ends the vspace value.
  return "align=" + std::to_string(values.align) + "&hspace=" + std::to_string(values.hspace) +
         "&vspace=" + std::to_string(values.vspace) + "&";
}

RuleValues ReadRuleTag(const std::string& tag) {
  RuleValues values;
  const int width = ParseInt(ParamValue(tag, "width"), -100);
  // The sign carries the unit: -80 is read as 80 percent and 80 as 80 pixels. RuleTag puts the
  // minus back.
  values.percent = width < 0;
  values.width = width < 0 ? -width : width;
  values.align = ParseInt(ParamValue(tag, "align"), 2);
  values.style = ParamValue(tag, "style", "solid");
  return values;
}

std::string RuleTag(const RuleValues& values) {
  // A solid rule of 80 percent with align 2 gives "%&width=-80&align=2&%&style=solid&%".
  return "%&width=" + std::string(values.percent ? "-" : "") + std::to_string(values.width) +
         "&align=" + std::to_string(values.align) + "&%&style=" + values.style + "&%";
}

std::string HiddenFieldTag(const std::string& tag, const std::string& name, const std::string& value) {
  // A key the tag lacks is left out, since ReplaceKeyValue does not add it.
  return ReplaceKeyValue(ReplaceKeyValue(tag, "Value=", Escaped(value)), "Name=", Escaped(name));
}

std::string CheckoutButtonTag() { return "%SHOP_CHECKOUT_BUTTON%&type=SHOPCHECKOUT"; }

std::string BookmarkListTag(const std::string& tag, bool useCombo, const std::string& comboField) {
  const std::string combo = SetBetween(tag, "&combo=", "&", useCombo ? "TRUE" : "FALSE", "&%");
  // Works on the result of the line above, so both changes survive; the field is written even when
  // useCombo is false.
  return SetBetween(combo, "&combofield=", "&", Escaped(comboField), "&%");
}

std::string EditableAreaTag(const std::string& tag, const EditableAreaValues& values) {
  std::string result = ReplaceKeyValue(tag, "&fname=", Escaped(values.fieldName));
  result = ToggleChunk(result, "&ea_adminonly=1", values.adminOnly);
  // The old digit is not known, so each form from 0 to 3 is removed before the new one is added;
  // otherwise a change from 1 to 2 would leave both.
  for (int type = 0; type <= 3; ++type) result = ReplaceAllNoCase(result, "&ea_singleline=" + std::to_string(type), "");
  result += "&ea_singleline=" + std::to_string(values.singleLine);
  result = ToggleChunk(result, "&ea_gallery=1", values.gallery);
  result = ToggleChunk(result, "&contentBuilder=1", values.contentBuilder);
  result = ToggleChunk(result, "&ea_global=1", values.global);
  // Needed because the chunks start with "&": added to a tag ending in "&" they give
  // "x&&ea_global=1", which becomes "x&ea_global=1".
  return ReplaceAll(result, "&&", "&");
}

}  // namespace vlm
