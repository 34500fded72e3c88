// What loading a page into the editor leaves for the page table's scroll
// handling: how far the page's own text styles moved behind the site's, and
// whether re-mapping them changed the page (which then counts as edited).
#pragma once

namespace vlm {

struct PageStyleMarks {
  // Above 0 asks the loaded page's text runs to be re-mapped by style name;
  // page creation from a preset sets 1.
  int shift = 0;
  bool remapped = false;
};

PageStyleMarks& pageStyleMarks();

}  // namespace vlm
