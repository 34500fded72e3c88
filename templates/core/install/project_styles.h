// The user's own CSS rules of a project: kept one rule a line in
// projectstyles.ini, so that they survive a template being installed again
// (which restores styles.css from its pristine copy), and added back to the
// template copy's styles.css afterwards.
#pragma once
#include <string>

namespace vlm {

// The text of <project>projectstyles.ini, "" when missing.
std::string LoadProjectStyles(const std::string& projectFolder);

// Keeps the rules of EditedCss whose selectors TemplateCss does not hold
// (ignoring case), each on one line, in at most 2000 rounds; writes the file
// also when nothing is kept. Throws FileError when it cannot be written.
void SaveProjectStyles(const std::string& projectFolder, const std::string& editedCss, const std::string& templateCss);

// Appends to <project>template/styles.css the kept rules whose selector has
// no rule line there yet (last kept rule first).
void ReapplyProjectStyles(const std::string& projectFolder);

// The first line of Css (as it stands) whose trimmed text starts with
// Selector followed by "{" or " {", ignoring case; "" when none.
std::string FindCssRuleLine(const std::string& css, const std::string& selector);

}  // namespace vlm
