// Single declarations inside a CSS text (a declaration list, or one rule
// whose declarations stand between "{" and "}"): reading one value, finding,
// setting and removing declarations as the panels and editors change one
// property at a time.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Put in place of a declaration by SetCssDeclaration when it is given as the
// value; ReplaceCssBoxShorthand puts the new shorthand where it stands.
inline constexpr std::string_view kCssReplaceMarker = "-rep-;";

// The value of declaration Name as the record readers take it: the text
// after the first Name (any case) up to the next ";" or the end, and of that
// the trimmed text after the first ":" ("" without a ":").
std::string CssDeclarationValue(std::string_view css, std::string_view name);

// The first declaration that begins with Name (any case), from the name as
// passed through its value and ";" ("color : red;"). The first such
// declaration decides: "" when it is a longer property ("margin-top" for
// "margin"). A "height" marked "!important" is passed over.
std::string FindCssDeclaration(std::string_view css, std::string_view name);

// Sets declaration Name to Value (Name, ":", a blank with AddBlank, Value,
// ";"), replacing the existing one; an empty Value removes it, and
// kCssReplaceMarker as Value puts the marker in its place. A missing one is
// appended (inside the rule when Css has one) unless NoAppend.
void SetCssDeclaration(std::string_view name, std::string_view value, bool addBlank, std::string& css,
                       bool noAppend = false);

// Css without every declaration that begins with Name (exact case).
std::string RemoveCssDeclarations(std::string_view name, std::string_view css);

// TargetCss with its font declarations and its colour replaced by those of
// FontCss and Color ("" or "none" removes the colour).
std::string ApplyFontDeclarations(std::string_view fontCss, std::string_view targetCss, std::string_view color);

}  // namespace vlm
