// Small operations over the style sheet and page texts of a template exported
// by the outside design tool: class-prefixed patterns, the text of a CSS rule,
// the removal of a rule, and the compact one-rule-a-line form of a sheet.
#pragma once
#include <string>
#include <string_view>

#include "templates/core/import/sheet_lengths.h"

namespace vlm {

// The exporter writes its classes with "art-"; an export made with another
// prefix uses that one instead. Every "art-" of Pattern becomes Prefix.
std::string Prefixed(std::string_view pattern, std::string_view prefix);

// The text after Selector up to the next "}" (to the end without one), both
// found without regard to case; empty when Selector is absent.
std::string RuleDeclarations(std::string_view css, std::string_view selector);
// Selector, its declarations and the closing "}"; empty when Selector is
// absent.
std::string RuleChunk(std::string_view css, std::string_view selector);
// Takes the first occurrence of Selector's rule chunk out of Css (ignoring
// case).
void RemoveRule(std::string& css, std::string_view selector);
// The first chunk from Start to the next End (both included), found ignoring
// case, as it stands in Text; empty when either is missing.
std::string ChunkBetween(std::string_view text, std::string_view start, std::string_view end);
// Takes the first chunk from Start to End out of Text.
void RemoveChunk(std::string& text, std::string_view start, std::string_view end);

// Takes Property's first declaration (up to and including its ";") out of
// Rule. The name only counts at the start of a declaration, so "color:"
// never matches inside "background-color:".
void RemoveDeclaration(std::string& rule, std::string_view property);

// A sidebar's width in pixels from its rule in the sheet. A percentage is
// taken of the sheet's width ("min-width" does not count; without a width in
// the first sheet rule, the next rule written exactly SheetSelector + "{"
// counts), rounded half to even, and a result below 50 becomes 150. A
// percentage above 100 or a length out of range is dropped.
int SidebarWidthOf(SheetLengths& lengths, std::string_view sidebarSelector, std::string_view sheetSelector);

// Rewrites a style sheet into one rule a line ("selector{decl;decl;}"), with
// empty lines dropped and the common upper-case property names lowered.
std::string CompactExportedCss(std::string_view css);
// The same over a file, written back in place; a missing file stays missing.
void CompactExportedCssFile(const std::string& fileName);

}  // namespace vlm
