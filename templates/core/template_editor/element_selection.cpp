/*
 * Turns the action text of a clicked preview element into a choice: where its CSS lives, under
 * which selector, and a kind number. ResolveElementAction tests the prefixes in order, with
 * helpers that give the kind for site rules, administration rules and text styles. The kind and
 * the preview selector then go into PanelsForElementKind, which decides the panels to show, and
 * the kind alone into ElementKindCaption. The numbers are shared by these functions, so a new kind
 * has to be entered in each of them that should know it.
 */
#include "templates/core/template_editor/element_selection.h"

#include <set>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/css_rules/css_rule_lines.h"

namespace vlm {
namespace {

bool StartsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// Imported templates name the site's parts with their own classes.
std::string ImportedSelector(const std::string& name, const TWebIni& settings, const std::string& css) {
  // With the prefix "p-", ".mmenu" becomes ".p-menu a .t". A name without a case here is returned
  // as it came.
  const std::string p = settings.ART_PREFIX;
  const ProjectValues& values = projectValues();
  if (name == ".mmenu") return "." + p + "menu a .t";
  if (name == ".smenu")
    return "." + p + "menu ul a, ." + p + "menu ul a:link, ." + p + "menu ul a:visited, ." + p + "menu ul a:hover, ." +
           p + "menu ul a:active, ." + p + "nav ul." + p + "menu ul span, ." + p + "nav ul." + p + "menu ul span span";
  if (name == "sitename1") return settings.WEBTEMPLATE_ART_V4 ? values.headlineSelectors : values.siteNameSelectors;
  // The first selector that the style sheet really holds wins, so the order of the tests matters;
  // the last return is an untested default.
  if (name == "sitename2") {
    if (Contains(css, "." + p + "logo-text")) return "." + p + "logo-text";
    if (Contains(css, values.logoTextSelectors)) return values.logoTextSelectors;
    if (settings.WEBTEMPLATE_ART_V4 && Contains(css, values.sloganSelectors)) return values.sloganSelectors;
    if (Contains(css, values.logoTextHeadSelectors)) return values.logoTextHeadSelectors;
    return "." + p + "logo-text, ." + p + "logo-text a";
  }
  if (name == ".pageheader h1")
    return Contains(FindCssChunk(css, ".pageheader h1"), "h2." + p + "postheader") ? "h2." + p + "postheader"
                                                                                   : "." + p + "postheader";
  return name;
}

int StyleSheetKind(const std::string& name, const TWebIni& settings) {
  static const struct {
    const char* name;
    int kind;
  } kKinds[] = {{"body", 2},         {"xm1", 3},          {"xm2", 7},          {"page_bg", 61},  {".input1", 51},
                {".t1_caption", 52}, {".t2_caption", 53}, {".t3_caption", 54}, {".t1", 55},      {".t2", 56},
                {".t3", 57},         {"sheet", 11},       {"glare", 12},       {"container", 11}};
  for (const auto& row : kKinds)
    if (name == row.name) return row.kind;
  // Kind 255 opens border, effects, background, margins and padding besides the font; kind 50
  // opens the font panel alone.
  if (name == ".w_button a") return settings.BTN_NOBGIMAGE_H > 0 ? 255 : 50;
  if (StartsWith(name, ".input1[")) return 51;
  return 0;
}

// Takes names already freed of "tstyle_". The same input name has kind 6 here as a text style but
// 51 in StyleSheetKind as a site rule.
int TextStyleKind(const std::string& name) {
  if (name == ".input1" || StartsWith(name, ".input1[")) return 6;
  if (name == "pagemargins") return 7;
  if (name == "topicheader" || name == "newsheader" || name == "submenuseader") return 5;
  if (name == ".pageheader") return 9;
  return 0;
}

// Returns -1 for a name that is no administration rule, which sends ResolveElementAction on to the
// text styles; 0 would be a valid kind.
int AdminKind(const std::string& name, bool onAdministration) {
  if (Contains(name, ".atable.")) return 8;
  static const std::set<std::string> kNavigation = {".a_nav,.ca_nav",
                                                    ".a_nav a,.a_navt a,.ca_nav a,.ca_nav span,.filter_bar a",
                                                    ".a_nav a.selected,.a_navt a.selected"};
  // Must come before the ".a_" test, as these lists contain ".a_nav" and would otherwise end up as
  // kind 14.
  if (kNavigation.count(name)) return 8;
  // Names of text parts get 14, with font and padding; other areas get 13, with background,
  // effects and transform. So ".a_tabletitle" is 14 and ".a_footer" is 13.
  if (Contains(name, ".a_"))
    return Contains(name, ".a_nav") || Contains(name, "caption") || Contains(name, "title") || Contains(name, "label")
               ? 14
               : 13;
  if (Contains(name, ".t1 .")) return 14;
  if (onAdministration && StartsWith(name, ".input1,")) return 8;
  return -1;
}

}  // namespace

ElementChoice ResolveElementAction(const std::string& action, bool onAdministration, const TWebIni& settings,
                                   const std::string& css) {
  ElementChoice choice;
  std::string name = action;
  if (StartsWith(name, "position")) return {ElementSource::kPosition, name, {}, 0, false, -1};
  if (StartsWith(name, "dragposition")) return {ElementSource::kDragPosition, name, {}, 0, false, -1};
  if (StartsWith(name, "edel_")) {
    choice.source = ElementSource::kElementBlock;
    choice.undo = Contains(name, "&undo");
    // The number follows the five characters of "edel_", and atoi stops at the first other
    // character: "edel_3&undo" gives block 3.
    choice.block = std::atoi(name.c_str() + 5);
    choice.kind = 4;
    return choice;
  }
  if (name == "editbanner") return {ElementSource::kSiteName, name, {}, 10, false, -1};
  if (StartsWith(name, "tcolor_.")) return {ElementSource::kChartColour, name.substr(8), {}, 0, false, -1};
  // On the administration page the input style covers the plain form controls too. The widened
  // name starts with ".input1,", which is what AdminKind looks for.
  if (onAdministration && name == "tstyle_.input1")
    name = "tstyle_.input1,input[type=button],input[type=submit],input[type=text],button,select";
  // Taken out before the names are compared, so "pageheader&undo" still meets the exact test
  // below.
  if (const size_t undo = name.find("&undo"); undo != std::string::npos) {
    choice.undo = true;
    name.erase(undo, 5);
  }
  if (name == "pageheader") name = ".pageheader h1";
  if (!StartsWith(name, "tstyle_")) {
    choice.source = ElementSource::kCssRule;
    // The kind is found from the plain name, before an imported template's selector replaces it;
    // the table does not know the replaced ones.
    choice.kind = StyleSheetKind(name, settings);
    if (settings.WEBTEMPLATE_ART) name = ImportedSelector(name, settings, css);
    // Names that are not yet selectors are ids: "xm1" becomes "#xm1", while "body", ".t1" or a
    // list with a comma stays as it is.
    const bool selectorItself = name == "body" || StartsWith(name, ".") || StartsWith(name, "a.") ||
                                StartsWith(name, "h1") || StartsWith(name, "h2") ||
                                name == "ul." + settings.ART_PREFIX + "hmenu>li>a" || Contains(name, ",");
    choice.name = selectorItself ? name : "#" + name;
    choice.previewSelector = choice.name;
    return choice;
  }
  name = name.substr(7);
  // The dot is added even when the name has one, so "tstyle_.a_header" gives "..a_header".
  // PanelsForElementKind compares with exactly this doubled form.
  choice.previewSelector = Contains(name, "#") ? name : "." + name;
  const int admin = AdminKind(name, onAdministration);
  if (admin >= 0) {
    choice.source = ElementSource::kAdminRule;
    // Puts the blank of a descendant selector back: ".atable.t1" becomes ".atable .t1".
    choice.name = ReplaceFirst(name, ".atable.", ".atable .");
    // Lists of ".a_" names get a blank after the comma, ".a_nav,.ca_nav" becoming ".a_nav,
    // .ca_nav"; other lists keep their form.
    if (Contains(name, ".a_")) choice.name = ReplaceAll(choice.name, ",.", ", .");
    choice.kind = admin;
    return choice;
  }
  choice.source = ElementSource::kTextStyle;
  choice.name = name;
  choice.kind = TextStyleKind(name);
  return choice;
}

ElementPanels PanelsForElementKind(bool onAdministration, int kind, const std::string& previewSelector) {
  const auto in = [kind](std::initializer_list<int> kinds) {
    for (int k : kinds)
      if (k == kind) return true;
    return false;
  };
  const auto range = [kind](int from, int to) { return kind >= from && kind <= to; };
  // The header area has kind 14 by its name, which brings font, border and padding; this flag adds
  // background and margins.
  const bool navTitle = previewSelector == "..a_navtitle";
  ElementPanels panels;
  panels.position = previewSelector == "..a_header" || previewSelector == "..a_footer";
  if (onAdministration) {
    panels.font = in({8, 14});
    panels.border = in({8, 13, 14});
    panels.borderRadius = panels.effects = panels.transform = in({8, 13});
    panels.background = in({8, 13}) || navTitle;
    panels.margins = navTitle;
    panels.padding = kind == 14;
    return panels;
  }
  // Kinds 4 and 10, the element blocks and the banner, appear in none of these sets and so open no
  // panel by kind.
  panels.font = in({0, 5, 6, 9, 50, 51, 52, 53, 54, 255});
  panels.border = panels.borderRadius = in({0, 3, 6, 11, 255}) || range(51, 57);
  panels.effects = in({0, 3, 6, 11, 51, 55, 56, 57, 255});
  panels.background = in({0, 2, 3, 6, 8, 9, 11, 12, 61, 255}) || range(51, 57) || navTitle;
  panels.margins = in({0, 6, 7, 11, 55, 56, 57, 255}) || navTitle;
  panels.padding = in({0, 6, 11, 255}) || range(51, 57);
  panels.transform = in({3, 6, 11});
  return panels;
}

std::string ElementKindCaption(int kind) {
  switch (kind) {
    case 4: return "EDITING EDITABLE ELEMENT";
    case 5: return "EDITING BLOCKS TABLE CAPTION";
    case 6: return "EDITING FORM INPUTS";
    case 7: return "EDITING PAGE MARGINS";
    case 51: return "Editing Template inputs";
    case 52:
    case 53:
    case 54: return "Editing Blocks caption";
    case 55:
    case 56:
    case 57: return "Editing Blocks Body";
    case 61: return "Editing page Background";
    default: return {};
  }
}

std::string DefaultRuleOfElement(const std::string& defaultStyles, const std::string& name) {
  if (name == "body") {
    const std::string rule = FindCssChunk(defaultStyles, "body");
    return rule.empty() ? FindCssChunk(defaultStyles, "body,html") : rule;
  }
  // The brace keeps ".w_button a" from matching a longer selector such as ".w_button a:hover".
  if (Contains(name, "w_button")) return FindCssChunk(defaultStyles, name + "{");
  return FindCssChunk(defaultStyles, name);
}

}  // namespace vlm
