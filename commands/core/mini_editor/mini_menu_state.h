// The mini editor's context menu as a value, from the same description of
// the caret's object as the page editor's menu. The mini editor has fewer
// entries and shows its block entries by the block's own tag.
#pragma once
#include <string>

#include "shell/core/page_editor/editor_menu_state.h"

namespace vlm {

struct MiniMenuState {
  bool lists = false;
  bool properties = false;
  std::string propertiesCaption = "Properties";
  bool replaceImage = false, buttonToText = false;
  bool buttonFactory = true;
  bool copy = false, cut = false, paste = false;
  bool divProperties = false, divColumns = false;  // columns: only in a block of pixel width
  bool slidebar = false, verticalList = false, tabs = false;
  bool table = false, cellProperties = false;
  std::string clearWidthsCaption = "Clear All Cells Widths";
  std::string clearHeightsCaption = "Clear All Cells Heights";
};

// Subject.blockWidth is the table's width: positive pixels, negative percent.
MiniMenuState ComputeMiniMenuState(const EditorMenuSubject& subject);

}  // namespace vlm
