#include "editor/core/fragment/fragment_styles.h"

#include <map>

namespace vlm::editor {

using richdoc::Item;

namespace {

class StyleMap {
 public:
  StyleMap(const richdoc::StyleSheet& from, richdoc::StyleSheet& to) : from_(from), to_(to) {}

  int Text(int style) {
    auto [it, added] = text_.try_emplace(style, 0);
    if (!added) return it->second;
    richdoc::TextStyle wanted = from_.Text(style);
    int found = to_.FindText(wanted);
    if (found < 0) {
      wanted.standard = false;
      found = to_.FindText(wanted);
    }
    if (found < 0) {
      to_.textStyles.push_back(wanted);
      found = static_cast<int>(to_.textStyles.size()) - 1;
    }
    return it->second = found;
  }

  int Para(int style) {
    auto [it, added] = para_.try_emplace(style, 0);
    if (!added) return it->second;
    richdoc::ParaStyle wanted = from_.Para(style);
    int found = to_.FindPara(wanted);
    if (found < 0) {
      wanted.standard = false;
      found = to_.FindPara(wanted);
    }
    if (found < 0) {
      to_.paraStyles.push_back(wanted);
      found = static_cast<int>(to_.paraStyles.size()) - 1;
    }
    return it->second = found;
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
  std::map<int, int> text_, para_;
};

}  // namespace

void MapFragmentStyles(std::vector<Item>& items, const richdoc::StyleSheet& from, richdoc::StyleSheet& to) {
  if (&from == &to) return;
  StyleMap(from, to).Items(items);
}

}  // namespace vlm::editor
