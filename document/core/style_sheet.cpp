/*
 * Looks styles up by number or by equality, both tolerant of a miss.
 */
#include "document/core/style_sheet.h"

#include <algorithm>

namespace vlm::richdoc {
namespace {

// The fallback is one shared constant per style type. A reference into the list itself holds only
// until that vector changes.
template <class T>
const T& At(const std::vector<T>& list, int index) {
  static const T fallback{};
  if (index < 0 || index >= static_cast<int>(list.size())) return fallback;
  return list[static_cast<size_t>(index)];
}

template <class T>
int IndexOf(const std::vector<T>& list, const T& wanted) {
  auto it = std::find(list.begin(), list.end(), wanted);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

const TextStyle& StyleSheet::Text(int index) const { return At(textStyles, index); }
const ParaStyle& StyleSheet::Para(int index) const { return At(paraStyles, index); }
const ListStyle& StyleSheet::List(int index) const { return At(listStyles, index); }

int StyleSheet::FindText(const TextStyle& style) const { return IndexOf(textStyles, style); }
int StyleSheet::FindPara(const ParaStyle& style) const { return IndexOf(paraStyles, style); }

// Ids 3 and 7 give 8, and a sheet without levels gives 1. Nothing is reserved: a second call
// returns the same number until a level with it is added.
int StyleSheet::NewLevelId() const {
  int highest = 0;
  for (const ListStyle& list : listStyles)
    for (const ListLevel& level : list.levels) highest = std::max(highest, level.id);
  return highest + 1;
}

}  // namespace vlm::richdoc
