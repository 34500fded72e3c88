// Finds page types written as numbers: a comparison of a page-type
// expression with an integer literal, or a case label of a switch over one.
// Page types have names beside their table; a number elsewhere hides which
// kind of page the code means.
#pragma once

#include <string>
#include <vector>

namespace vlm::docs {

struct RawPageType {
  int line = 0;
  std::string text;  // the expression and the number, as written
};

// The expression forms that hold a page type (kept small so that every hit
// is one):
// - a name that says so: pageType, page.pageType, CurrentPageType,
//   PageTypeOf(pages);
// - the page table's column: pages.FieldByName("W_PAGETYPE").AsInteger(),
//   FieldIntOrZero(page, "W_PAGETYPE");
// - the type of a page's facts: page.type, facts.type, context.page.type;
// - a local initialised from one of these, within its block:
//   `const int type = PageTypeOf(pages);`.
// A sign test (`>= 0`, `< 0`) asks whether there is a page at all and is no
// page type. Comments and string literals are not read.
std::vector<RawPageType> FindRawPageTypes(const std::string& source);

}  // namespace vlm::docs
