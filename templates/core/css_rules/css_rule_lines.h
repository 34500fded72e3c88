// One rule of a style sheet as the code editors show it, line by line: the
// rule under the caret, a rule looked up by its selector, and a rule written
// back over its lines. Both the template editor and the page template form
// edit rules this way.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// What the caret's line means for the rule being edited.
struct CaretRule {
  enum Kind {
    kRule,      // a rule starts at `line`; `text` holds it
    kSameRule,  // the caret is still inside the current rule
    kOutside,   // a blank or comment line: the current rule is left
  };
  Kind kind = kOutside;
  int line = -1;
  std::string text;
};

// The rule at Line: a line with "{" starts it, a line with "}" or any other
// non-blank line belongs to the nearest "{" line above; a rule runs to the
// first line holding "}" (or to the last line). CurrentLine is the start of
// the rule being edited (-1: none).
CaretRule GetCssRuleAtLine(const std::vector<std::string>& lines, int line, int currentLine);

// The rule starting at Line (its lines joined with CRLF after each); "" when
// Line is out of range.
std::string CssRuleFromLine(const std::vector<std::string>& lines, int line);

// The first line holding Selector + "{" or Selector + " {" (any case). A
// selector without ":" that no line holds gets the line Selector + "{}"
// appended; -1 when a ":" selector is missing.
int FindCssRule(std::vector<std::string>& lines, const std::string& selector);

// The rule's selector (the text before "{", trimmed) and its body (between
// "{" and "}"; to the end when "}" is missing).
std::string CssRuleSelector(const std::string& rule);
std::string CssRuleBody(const std::string& rule);
// The text before "{" as written, so a rule written back keeps its blank.
std::string CssRuleHead(const std::string& rule);

// Replaces the lines of the rule starting at Line (through its "}") by the
// one line Selector + "{" + Body + "}".
void PutRuleLines(std::vector<std::string>& lines, int line, const std::string& selector, const std::string& body);

// The chunk of Css from Selector through the next "}" (any case), "" when
// Css lacks it: a rule as the default styles hold it.
std::string FindCssChunk(const std::string& css, const std::string& selector);

}  // namespace vlm
