// The user's own CSS rules: kept apart from the template's, one a line, and
// added back after the template's styles.css was restored.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "platform/testing/temp_folder.h"
#include "templates/core/install/project_styles.h"

namespace vlm {
namespace {

// Covers the round trip of user rules. SaveProjectStyles compares the edited sheet with the
// template's and writes the rules with new selectors to projectstyles.ini; ReapplyProjectStyles
// reads that file and appends its rules to template/styles.css. Both compare selectors and not
// declarations, so a changed rule of the template itself is not carried over. FindCssRuleLine,
// tested at the end, finds the line of a selector.
TEST(ProjectStyles, KeepsOnlyRulesTheTemplateDoesNotHave) {
  testing::TempFolder project;
  const std::string templateCss = "body{margin:0}\r\n#XM1{color:red}\r\n";
  const std::string edited =
      "body{margin:4px}\r\n"                            // the template's selector, other declarations: not kept
      "#xm1{color:blue}\r\n"                            // found ignoring case: not kept
      "/* my box */ .mine{\r\n  color:green;\r\n}\r\n"  // comment left out, rule on one line
      "p.note {font-weight:bold}\r\n";
  SaveProjectStyles(project.path(), edited, templateCss);
  // Line breaks inside a rule are removed but the indentation stays, which leaves two spaces
  // before color.
  EXPECT_EQ(project.Read("projectstyles.ini"), ".mine{  color:green;}\r\np.note {font-weight:bold}\r\n");

  SaveProjectStyles(project.path(), "@media (max-width:760px){\r\nbody{margin:0}\r\n}\r\n.after{color:red}\r\n",
                    templateCss);
  // The leading line break in the searched text shows that .after starts a line of its own.
  EXPECT_NE(project.Read("projectstyles.ini").find("\r\n.after{color:red}\r\n"), std::string::npos)
      << "a rule after a block's end is kept";

  SaveProjectStyles(project.path(), "body{margin:1px}", templateCss);
  // Replaces what the earlier calls wrote, so old rules do not linger; the file is emptied and not
  // deleted.
  EXPECT_TRUE(project.Exists("projectstyles.ini"));
  EXPECT_EQ(project.Read("projectstyles.ini"), "") << "written also when nothing is kept";
}

TEST(ProjectStyles, SloppyCssEndsAfterBoundedRounds) {
  testing::TempFolder project;
  std::string many;
  // 2100 rules on one line against a limit of 2000 rounds: the last hundred and the unbalanced
  // braces after them are not reached. The empty template sheet rules out none of them.
  for (int i = 0; i < 2100; ++i) many += ".r" + std::to_string(i) + "{x:1}";
  SaveProjectStyles(project.path(), many + "\r\na,\r\nb{y:2}{{{", "");
  EXPECT_EQ(SplitTextLines(project.Read("projectstyles.ini")).size(), 2000u);
  SaveProjectStyles(project.path(), "a,\r\nb{y:2}", "");
  EXPECT_EQ(project.Read("projectstyles.ini"), "") << "a selector not found again is skipped";
}

TEST(ProjectStyles, ReappliedRulesGoToTheEndOnce) {
  testing::TempFolder project;
  // The blank line between the rules must not turn into a rule.
  project.Write("projectstyles.ini", ".a{x:1}\r\n.b{y:2}\r\n\r\n.c {z:3}\r\n");
  project.Write("template/styles.css", "body{}\r\n  .B {y:9}\r\n");
  ReapplyProjectStyles(project.path());
  // .b is left out because of the indented .B, so the comparison ignores case and leading spaces.
  // The sheet's own text stays untouched, and .c comes before .a, the reverse of the stored order.
  EXPECT_EQ(project.Read("template/styles.css"), "body{}\r\n  .B {y:9}\r\n\r\n.c {z:3}\r\n.a{x:1}\r\n")
      << "a rule whose selector has a line already is left out; the last kept rule comes first";

  // Returns the whole line with its indentation but without the line break.
  EXPECT_EQ(FindCssRuleLine("x{}\r\n  .a {b}\r\n", ".A"), "  .a {b}");
  // A selector has to match in full: .a is not found in .ab, and the result is empty.
  EXPECT_EQ(FindCssRuleLine(".ab{}\r\n", ".a"), "");
}

}  // namespace
}  // namespace vlm
