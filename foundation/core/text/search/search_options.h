// The find dialog's options and the rich-text editor's search options.
#pragma once

namespace vlm {

// Options the find (and replace) dialog returns; bit flags.
enum FindOption : unsigned {
  kFindDown = 1u << 0,
  kFindMatchCase = 1u << 1,
  kFindWholeWord = 1u << 2,
};

// Options the editor's text search takes; bit flags.
enum EditorSearchOption : unsigned {
  kSearchMatchCase = 1u << 0,
  kSearchDown = 1u << 1,
  kSearchWholeWord = 1u << 2,
  kSearchMultiItem = 1u << 3,  // a match may run across items of the document
};

// Always searches across items; match case, down and whole word follow the dialog.
constexpr unsigned FindOptionsToSearchOptions(unsigned findOptions) {
  unsigned options = kSearchMultiItem;
  if (findOptions & kFindMatchCase) options |= kSearchMatchCase;
  if (findOptions & kFindDown) options |= kSearchDown;
  if (findOptions & kFindWholeWord) options |= kSearchWholeWord;
  return options;
}

}  // namespace vlm
