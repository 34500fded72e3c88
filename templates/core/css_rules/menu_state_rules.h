// The menus' hover and active rules ("a.mmenu:hover", "a.mmenu#ma"), edited
// beside the menu's own rule in two small font groups: a colour, a text
// decoration, bold and italic.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct MenuStateFont {
  std::string colour;      // as typed: "ffffff", "#ffffff", "none" or ""
  std::string decoration;  // "", "none", "underline", "line-through"
  bool bold = false;
  bool italic = false;
};

// What marks a menu's hover and active rule in the style sheet; empty for
// selectors other than ".mmenu" and ".smenu".
struct MenuStateKeys {
  std::string hover, active;
};
MenuStateKeys MenuStateKeysOf(const std::string& menuSelector);

struct MenuStateLines {
  int hover = -1;
  int active = -1;  // -1 as well when the hover rule's line holds it
};
// The first lines holding the keys (any case).
MenuStateLines FindMenuStateLines(const std::vector<std::string>& lines, const MenuStateKeys& keys);

// The group's values read from a rule's body.
MenuStateFont ReadMenuStateFont(const std::string& body);

// The body with the group's colour ("#" put in front; "none" or "" removes
// it), decoration, weight and style in place.
std::string ApplyMenuStateFont(std::string body, const MenuStateFont& font);

// Lines with the hover font written into the hover rule and the active
// font into the active rule, each rule on one line, where the sheet has it.
void PutMenuStateFonts(std::vector<std::string>& lines, const MenuStateKeys& keys, const MenuStateFont& hover,
                       const MenuStateFont& active);

// The colour of the rules "a" + Selector + ":link" and ":visited" follows
// the rule's own ("#" put in front; "none" or "" removes it), where the
// sheet has such a rule with a colour.
void PutLinkRuleColours(std::vector<std::string>& lines, const std::string& selector, const std::string& colour);

}  // namespace vlm
