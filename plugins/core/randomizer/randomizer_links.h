// What an area randomizer's entries can be linked to: the site's languages,
// their categories and the pages of the first two menu levels, listed in
// the page table's order; and which entry points to which of them.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "plugins/core/randomizer/randomizer_params.h"

namespace vlm {

class Dataset;

struct RandomizerLinkRow {
  enum Kind { kLanguage, kCategory, kPage };
  Kind kind = kLanguage;
  // As the list holds it: a language as it is, a category after three
  // blanks, a page as three blanks + menu name#W_ID#W_PAGETYPE#protected#level#.
  std::string text;
  int pageType = 0, level = 0;
  bool protect = false;

  std::string Link() const;     // what an entry linked to the row keeps
  std::string Caption() const;  // what the list shows
};

std::vector<RandomizerLinkRow> RandomizerLinkRows(Dataset& pages);

// The row an entry's link names (-1 when none).
int RowOfLink(const std::vector<RandomizerLinkRow>& rows, const std::string& link);
// The row a new entry is linked to: the last one its name was made from
// (an entry named after a language or category belongs to it); -1 for none.
int RowNamedLike(const std::vector<RandomizerLinkRow>& rows, const std::string& entryName);

// Each arrow of the link schema: {entry index, row index}. Entries without a
// link point to the language and category rows no entry names.
std::vector<std::pair<int, int>> LinkSchemaArrows(const std::vector<RandomizerLinkRow>& rows,
                                                  const std::vector<RandomizerEntry>& entries);

}  // namespace vlm
