// The records a page layout preset covers: the page itself and, for kinds
// made of several records (a form's submit page, a photoblog's gallery, a
// shop's or catalog's parts), the companion records that belong to it, each
// kept in a preset file of its own kind.
#pragma once
#include <vector>

namespace vlm {

class Dataset;

struct PresetRecord {
  int pageId = 0;
  int pageType = 0;
};

// The page's companion records, in the order they follow it. Each is found
// by its W_ID after the page and must be of its companion kind and lead back
// to the page; the list ends at the first that does not, so a record of
// another page is never taken. Lookup is a cursor of the page table that
// may move.
std::vector<PresetRecord> PresetCompanionRecords(Dataset& lookup, int pageId, int pageType);

}  // namespace vlm
