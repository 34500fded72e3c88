// The companion records that pages of some types bring along: a form's submit
// page, a photoblog's gallery, a shop's or catalog's detail and category
// pages. They are created with the page and copied with it, and lie right
// after it: the first companion at W_ID + 1, the next at W_ID + 2 …
#pragma once
#include <span>

namespace vlm {

struct PageCompanion {
  int type;
  const char* name;            // the companion's page name when it is created
  const char* templateSuffix;  // replaces the extension of the page's content template
};

// In W_ID order after the page; empty for types without companions.
std::span<const PageCompanion> PageCompanionsOf(int pageType);

}  // namespace vlm
