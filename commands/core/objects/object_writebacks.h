// The tags the edit command writes back after the item properties dialog
// closes with OK, for the objects whose tag it rebuilds from a few values:
// bullets, horizontal rules, hidden form fields, shop checkout buttons,
// bookmark lists and editable areas. Texts arrive in the page's 8-bit form.
#pragma once
#include <string>

namespace vlm {

struct BulletValues {
  int align = 5;  // baseline, sub, super, top, text-top, middle, bottom, text-bottom
  int hspace = 0, vspace = 0;
};
// Without a tag: "middle" and no spacing.
BulletValues ReadBulletTag(const std::string& tag);
std::string BulletTag(const BulletValues& values);

struct RuleValues {
  int width = 100;
  bool percent = true;
  int align = 2;  // left, right, center
  std::string style = "solid";
};
RuleValues ReadRuleTag(const std::string& tag);
// "%&width=-50&align=2&%&style=dashed&%": a width in percent is negative.
std::string RuleTag(const RuleValues& values);

// The "Value=" and "Name=" parts (any case) take the new texts, escaped.
std::string HiddenFieldTag(const std::string& tag, const std::string& name, const std::string& value);

std::string CheckoutButtonTag();

// "&combo=" and "&combofield=", each set in place or put before the closing "&%".
std::string BookmarkListTag(const std::string& tag, bool useCombo, const std::string& comboField);

struct EditableAreaValues {
  std::string fieldName;  // the page field the area edits
  bool adminOnly = false;
  int singleLine = 0;  // the area type: 0..3
  bool gallery = false, contentBuilder = false, global = false;
};
std::string EditableAreaTag(const std::string& tag, const EditableAreaValues& values);

}  // namespace vlm
