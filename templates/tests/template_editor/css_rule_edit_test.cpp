// Editing one CSS rule from the property panels: the rule under the caret,
// looking a rule up, and the panels' declarations written into its body.
#include <gtest/gtest.h>

#include "templates/core/css_rules/css_rule_lines.h"
#include "templates/core/css_rules/menu_state_rules.h"
#include "templates/core/css_rules/rule_panel_edits.h"

namespace vlm {
namespace {

// The caret lookup takes the line of the caret and the line of the rule already loaded, -1 for
// none, and tells a new rule from the same one and from no rule at all.
TEST(CssRuleEdit, CaretFindsTheRuleFromEachOfItsLines) {
  // Lines count from 0: the rule for "a" covers 2 to 4, and the last rule has no closing brace.
  const std::vector<std::string> lines = {"body{x:1}", "", "a {", "color:red;", "}", "/* note */", "b{y:2"};
  for (int line : {2, 3, 4}) {
    const CaretRule found = GetCssRuleAtLine(lines, line, -1);
    EXPECT_EQ(found.kind, CaretRule::kRule) << line;
    EXPECT_EQ(found.line, 2) << line;
    // The text is the whole rule whichever of its lines was asked for, with a line break added
    // after each line.
    EXPECT_EQ(found.text, "a {\r\ncolor:red;\r\n}\r\n") << line;
  }
  EXPECT_EQ(GetCssRuleAtLine(lines, 3, 2).kind, CaretRule::kSameRule) << "moving inside the rule loads nothing";
  EXPECT_EQ(GetCssRuleAtLine(lines, 1, 2).kind, CaretRule::kOutside);
  EXPECT_EQ(GetCssRuleAtLine(lines, 5, 2).kind, CaretRule::kOutside) << "a comment line loads nothing";
  EXPECT_EQ(GetCssRuleAtLine(lines, 6, -1).text, "b{y:2\r\n") << "no \"}\": up to the editor's edge";
}

TEST(CssRuleEdit, RulesAreFoundOrAddedAndWrittenBackOnOneLine) {
  std::vector<std::string> lines = {"body{x:1}", "#XM1 {", "color:red;", "}", "p{}"};
  // Selectors match without regard to case, so "#xm1" finds "#XM1 {".
  EXPECT_EQ(FindCssRule(lines, "#xm1"), 1);
  EXPECT_EQ(FindCssRule(lines, "a:hover"), -1) << "link states are never added";
  // A lookup can change the list: the missing ".new" is appended as an empty rule, and its index,
  // 5, is returned.
  EXPECT_EQ(FindCssRule(lines, ".new"), 5);
  EXPECT_EQ(lines.back(), ".new{}");

  const std::string rule = CssRuleFromLine(lines, 1);
  EXPECT_EQ(CssRuleSelector(rule), "#XM1");
  // The three lines of the rule become one element with the breaks kept inside it. Rules below
  // move up, "p{}" from 4 to 2, so indexes found earlier no longer hold.
  PutRuleLines(lines, 1, CssRuleSelector(rule), CssRuleBody(rule) + "width:5px;");
  EXPECT_EQ(lines, (std::vector<std::string>{"body{x:1}", "#XM1{\r\ncolor:red;\r\nwidth:5px;}", "p{}", ".new{}"}));
  // This lookup works on plain text instead of a list of lines and returns the rule with its case
  // as written.
  EXPECT_EQ(FindCssChunk("a{}\r\nBODY{color:red}", "body"), "BODY{color:red}");
}

TEST(CssRuleEdit, ChangedPanelsReplaceOnlyTheirDeclarations) {
  RulePanelEdits edits;
  edits.background = "background: #123456;";
  // The shorthand replaces background-color and background-image together; "color" is a different
  // property and is left alone. Panels without an edit change nothing.
  const std::string body = ApplyPanelsToRule("color:red;background-color:#fff;background-image:url(a.png);", edits);
  EXPECT_EQ(body, "color:red;background: #123456;") << "the new declaration goes before \"}\"";

  struct Case {
    int opacity;
    std::string before, after;
  };
  // The percentage is written as a fraction with two decimals, 5 as 0.05. An existing filter is
  // updated as well, but none is added where there was none, and full opacity removes both
  // declarations.
  for (const Case& c : {Case{5, "filter:alpha(opacity=80);", "filter:alpha(opacity=5);opacity:0.05;"},
                        Case{50, "", "opacity:0.50;"}, Case{100, "opacity:0.3;filter:alpha(opacity=30);", ""}}) {
    RulePanelEdits display;
    display.display = RuleDisplayEdit{.opacity = c.opacity};
    EXPECT_EQ(ApplyPanelsToRule(c.before, display), c.after) << c.opacity;
  }

  RulePanelEdits position;
  // "static" drops the position declaration instead of writing it, a bare 10 gets "px", and a
  // value with its own unit stays as given.
  position.position = RulePositionEdit{.position = "static", .left = "10", .width = "50%"};
  EXPECT_EQ(ApplyPanelsToRule("position:absolute;left:2px;", position), "left:10px;width:50%;");

  RulePanelEdits font;
  // The font text stands for the whole panel: color is replaced where it stood, font-size is new
  // and goes to the end, and font-weight, missing from the text, is removed. The margin belongs to
  // another panel.
  font.font = "font-size:12px;color:#00ff00;";
  EXPECT_EQ(ApplyPanelsToRule("font-weight:bold;color:red;margin:0;", font), "color:#00ff00;margin:0;font-size:12px;");
}

TEST(CssRuleEdit, MenuHoverAndActiveRulesAreReadAndWrittenWithTheirFont) {
  // The hover rule differs in case from the key and runs over two elements, so the active rule
  // starts at index 3.
  std::vector<std::string> lines = {".mmenu{color:#000}", "A.MMENU:HOVER {color : #ffffff;background-color:#2b3a4d;",
                                    "text-decoration:underline;font-weight:bold;}", "a.mmenu#ma{font-style:italic;}",
                                    "a.smenu:hover,a.smenu#sa{color:red}"};
  const MenuStateKeys main = MenuStateKeysOf(".mmenu");
  MenuStateLines found = FindMenuStateLines(lines, main);
  EXPECT_EQ(found.hover, 1);
  EXPECT_EQ(found.active, 3);
  EXPECT_EQ(FindMenuStateLines(lines, MenuStateKeysOf(".smenu")).active, -1) << "one line for both: hover only";
  EXPECT_EQ(FindMenuStateLines(lines, MenuStateKeysOf("body")).hover, -1);

  const MenuStateFont hover = ReadMenuStateFont(CssRuleBody(CssRuleFromLine(lines, found.hover)));
  EXPECT_EQ(hover.colour, "ffffff") << "the background colour is not the font's";
  EXPECT_EQ(hover.decoration, "underline");
  EXPECT_TRUE(hover.bold);
  EXPECT_FALSE(hover.italic);
  EXPECT_TRUE(ReadMenuStateFont("font-style:italic;").italic);

  // The hover rule spans two lines: written on one, the active rule is
  // still found below it.
  PutMenuStateFonts(lines, main, {.colour = "ff0000", .decoration = "none"}, {.colour = "none", .bold = true});
  // Joining the hover rule moves the active rule from 3 to 2. The font is written as a whole: bold
  // goes from the hover rule because its new font lacks it, italic goes from the active one, and
  // the colour "none" writes no declaration.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       ".mmenu{color:#000}",
                       "A.MMENU:HOVER {color:#ff0000;background-color:#2b3a4d;\r\ntext-decoration:none;}",
                       "a.mmenu#ma{font-weight:bold;}", "a.smenu:hover,a.smenu#sa{color:red}"}));

  std::vector<std::string> links = {"a.mmenu:link{color : red;}", "a.mmenu:visited {background-color:#fff;}"};
  PutLinkRuleColours(links, ".mmenu", "00ff00");
  EXPECT_EQ(links,
            (std::vector<std::string>{"a.mmenu:link{color:#00ff00;}", "a.mmenu:visited {background-color:#fff;}"}))
      << "only a link rule with a colour takes the new one";
  // "none" takes the colour declaration out and leaves the rule empty but present.
  PutLinkRuleColours(links, ".mmenu", "none");
  EXPECT_EQ(links[0], "a.mmenu:link{}");
  PutLinkRuleColours(links, ".smenu", "00ff00");
  EXPECT_EQ(links.size(), 2u) << "missing link rules are not added";
}

}  // namespace
}  // namespace vlm
