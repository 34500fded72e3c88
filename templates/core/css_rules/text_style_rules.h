// The rules of the template's text styles (textstyles.css) that the
// template editor edits with the same panels as its style sheet: found by
// the style's name, and written back in place or, for a rule the sheet
// lacks, in front of the end of the program's runtime styles.
#pragma once
#include <string>

namespace vlm {

struct TextStyleRule {
  std::string rule;    // the selector and "{" body "}" the panels load
  std::string loaded;  // the text of the sheet it replaces when written back
};

// "pagemargins" is the body's rule, a name without "." a span class. The
// form inputs' button rule, when the sheet has none, starts from the plain
// input rule and is written as a new rule.
TextStyleRule FindTextStyleRule(const std::string& textStyles, const std::string& name);

// The sheet with the rule written back: Loaded replaced (first, any case) by
// the lower-cased selector with Body, or that rule put in front of
// "/* end runtime styles */" when the sheet lacks Loaded. Loaded becomes
// the written rule.
std::string PutTextStyleRule(const std::string& textStyles, std::string& loaded, const std::string& selector,
                             const std::string& body);

}  // namespace vlm
