/*
 * Reads and edits single declarations in CSS text by searching, without building a parsed form.
 * Lookup returns a declaration in a normal form, with the name as the caller spelt it and a
 * closing ";", and SetCssDeclaration searches for that form again to find the place to edit. An
 * edit therefore changes just the matched stretch and leaves the rest of the text as it was.
 * ApplyFontDeclarations is a series of such edits on one copy of the target.
 */
#include "foundation/core/css/css_declarations.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// A line break ends a declaration too, so one written without ";" does not run into the next line.
bool IsDeclarationBreak(char c) { return c == ';' || c == '\r' || c == '\n'; }

// The part of a declaration from "Name:" (or "Name :") on, with the name as
// the caller spelt it; "" when the declaration is a longer property.
std::string NamedPart(std::string_view declaration, std::string_view name) {
  // A name that already ends in ":" is searched as it is, and the second joint is then pointless.
  const bool hasColon = !name.empty() && name.back() == ':';
  for (std::string_view joint : {":", " :"}) {
    const std::string key = std::string(name) + (hasColon ? "" : std::string(joint));
    if (const size_t at = FindAsciiNoCase(declaration, key); at != std::string::npos)
      return std::string(name) + std::string(declaration.substr(at + name.size()));
    if (hasColon) break;
  }
  return {};
}

// The first occurrence of Text (any case) at or after From that starts a
// declaration, so that "color:red;" is not found inside "background-color:red;".
size_t FindDeclarationStart(std::string_view css, std::string_view text, size_t from = 0) {
  for (size_t at = FindAsciiNoCase(css, text, from); at != std::string::npos; at = FindAsciiNoCase(css, text, at + 1)) {
    // The start of the text counts as a separator, so a declaration at position 0 is found.
    const char before = at == 0 ? ';' : css[at - 1];
    if (before == ';' || before == '{' || IsTrimmedChar(before)) return at;
  }
  return std::string::npos;
}

// The last declaration written without ";": Text must end the rule or the text.
size_t FindUnterminatedDeclaration(std::string_view css, std::string_view text) {
  for (size_t at = FindDeclarationStart(css, text); at != std::string::npos;
       at = FindDeclarationStart(css, text, at + 1)) {
    const size_t end = at + text.size();
    // Rejects a match that is just the beginning of a longer value: "width:10" is not accepted
    // inside "width:100".
    if (end == css.size() || css[end] == '}' || IsTrimmedChar(css[end])) return at;
  }
  return std::string::npos;
}

}  // namespace

// Name must come without its colon, because the value is what follows the first colon after it:
// "margin-left : 3px;" gives "3px". Without a colon the result is empty.
std::string CssDeclarationValue(std::string_view css, std::string_view name) {
  const std::string declaration = ExtractBetween(css, name, ";");
  const size_t colon = declaration.find(':');
  return colon == std::string::npos ? std::string() : Trim(std::string_view(declaration).substr(colon + 1));
}

std::string FindCssDeclaration(std::string_view css, std::string_view name) {
  if (name.empty()) return {};
  std::string_view block = css;
  // With braces, only the first rule's block is searched; a missing "}" lets the block run to the
  // end. Text without "{" is taken as a plain declaration list.
  if (const size_t open = css.find('{'); open != std::string::npos) {
    block = css.substr(open + 1);
    block = block.substr(0, block.find('}'));
  }
  size_t pos = 0;
  while (pos <= block.size()) {
    size_t end = pos;
    while (end < block.size() && !IsDeclarationBreak(block[end])) ++end;
    const std::string_view declaration = TrimView(block.substr(pos, end - pos));
    pos = end + 1;
    if (!StartsTextAscii(declaration, name)) continue;
    const std::string found = NamedPart(declaration, name);
    // A height marked !important is passed over, and the search goes on to a later height.
    if (name == "height" && FindAsciiNoCase(found, "!important") != std::string::npos) continue;
    // The ";" is added even if the text has none; SetCssDeclaration counts on it when it cuts off
    // the last character.
    return found.empty() ? found : found + ";";
  }
  return {};
}

// Replaces the declaration if there is one, otherwise appends it unless NoAppend is set. An empty
// Value removes an existing declaration.
void SetCssDeclaration(std::string_view name, std::string_view value, bool addBlank, std::string& css, bool noAppend) {
  const std::string old = FindCssDeclaration(css, name);
  std::string replacement;
  if (value == kCssReplaceMarker) {
    // The marker stands alone in place of the old declaration, without name or ";", and is never
    // appended when there is none.
    replacement = kCssReplaceMarker;
  } else if (!value.empty()) {
    replacement = std::string(name) + (name.find(':') == std::string::npos ? ":" : "") + (addBlank ? " " : "") +
                  std::string(value) + ";";
  }
  if (!old.empty()) {
    // Old carries the caller's spelling of the name; the search ignores case and so still finds a
    // differently spelt original.
    size_t at = FindDeclarationStart(css, old);
    size_t length = old.size();
    if (at == std::string::npos) {
      // The text had no ";" after this declaration, so the added one is left out of both the
      // search and the replaced length.
      length = old.size() - 1;
      at = FindUnterminatedDeclaration(css, std::string_view(old).substr(0, length));
    }
    if (at != std::string::npos) css.replace(at, length, replacement);
    return;
  }
  if (replacement.empty() || replacement == kCssReplaceMarker || noAppend) return;
  const size_t close = css.find('}');
  // The declaration before the new one needs its ";", inside a rule as well.
  const std::string_view before =
      TrimView(std::string_view(css).substr(0, close == std::string::npos ? css.size() : close));
  // "a{color:red}" plus width 1px needs the separator and becomes "a{color:red;width:1px;}";
  // directly after "{" none is needed.
  const bool needsSeparator = !before.empty() && before.back() != ';' && before.back() != '{';
  if (close == std::string::npos) {
    if (needsSeparator) css += ';';
    css += replacement;
  } else {
    css.insert(close, (needsSeparator ? ";" : "") + replacement);
  }
}

std::string RemoveCssDeclarations(std::string_view name, std::string_view css) {
  // An empty name would match at each position, including the end of the text, and the loop below
  // would not finish.
  if (name.empty()) return std::string(css);
  std::string out;
  size_t pos = 0;
  for (size_t at = css.find(name); at != std::string::npos; at = css.find(name, pos)) {
    out += css.substr(pos, at - pos);
    const size_t end = css.find(';', at);
    // Without a closing ";" the cut reaches the end of the text.
    pos = end == std::string::npos ? css.size() : end + 1;
  }
  out += css.substr(pos);
  return out;
}

std::string ApplyFontDeclarations(std::string_view fontCss, std::string_view targetCss, std::string_view color) {
  std::string target(targetCss);
  // The font shorthand comes first: in CSS it resets the longhands written before it, so appended
  // longhands have to follow it. An empty value taken from FontCss removes that declaration from
  // the target.
  SetCssDeclaration("font", ExtractBetweenTrimmed(fontCss, "font:", ";"), true, target);
  for (std::string_view name : {"font-size", "font-weight", "line-height", "font-variant", "font-style"})
    SetCssDeclaration(name, ExtractBetween(fontCss, std::string(name) + ":", ";"), false, target);
  SetCssDeclaration("font-family", ExtractBetween(fontCss, "font-family:", ";"), true, target);
  const std::string_view trimmed = TrimView(color);
  // A blank colour or "none" removes the target's colour; otherwise "ff0000" is written as
  // "#ff0000".
  if (trimmed.empty() || trimmed == "none")
    SetCssDeclaration("color", "", false, target);
  else
    SetCssDeclaration("color", color.find('#') != std::string::npos ? std::string(color) : "#" + std::string(color),
                      false, target);
  return target;
}

}  // namespace vlm
