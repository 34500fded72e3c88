#include "editor/core/fragment/fragment_styles.h"

#include <map>

namespace vlm::editor {

using richdoc::Item;

namespace {

// The style of the target sheet equal to `wanted` (or to its non-standard
// form); appended as non-standard when the sheet has none.
template <class Style, class Find>
int Mapped(std::map<const void*, int>& cache, const Style& wanted, std::vector<Style>& target, const Find& find) {
  auto [it, added] = cache.try_emplace(&wanted, 0);
  if (!added) return it->second;
  Style style = wanted;
  int found = find(style);
  if (found < 0) {
    style.standard = false;
    found = find(style);
  }
  if (found < 0) {
    target.push_back(style);
    found = static_cast<int>(target.size()) - 1;
  }
  return it->second = found;
}

class StyleMap {
 public:
  StyleMap(const richdoc::StyleSheet& from, richdoc::StyleSheet& to) : from_(from), to_(to) {}

  int Text(int style) {
    return Mapped(text_, from_.Text(style), to_.textStyles,
                  [this](const auto& wanted) { return to_.FindText(wanted); });
  }

  int Para(int style) {
    return Mapped(para_, from_.Para(style), to_.paraStyles,
                  [this](const auto& wanted) { return to_.FindPara(wanted); });
  }

  void Items(std::vector<Item>& items) {
    for (Item& item : items) {
      item.paraStyle = Para(item.paraStyle);
      if (item.kind == richdoc::ItemKind::Text || item.kind == richdoc::ItemKind::Label)
        item.textStyle = Text(item.textStyle);
      if (!item.table) continue;
      for (auto& row : item.table->rows)
        for (auto& cell : row.cells)
          if (cell.document) Items(cell.document->items());
    }
  }

 private:
  const richdoc::StyleSheet& from_;
  richdoc::StyleSheet& to_;
  // Keyed by the source style, so each one is looked up once.
  std::map<const void*, int> text_, para_;
};

}  // namespace

void MapFragmentStyles(std::vector<Item>& items, const richdoc::StyleSheet& from, richdoc::StyleSheet& to) {
  if (&from == &to) return;
  StyleMap(from, to).Items(items);
}

}  // namespace vlm::editor
