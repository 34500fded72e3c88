/*
 * Computes the mode switch, the page area's layout and the editor's rectangle from plain numbers,
 * keeping no state between calls. LayOutPageArea asks PageIsScrollable whether the browser panel
 * gets a scroll bar, and PlaceEditorFromReport picks its height formula by the scroll bar flag it
 * is given.
 */
#include "shell/core/pageview/page_area_layout.h"

#include <algorithm>

#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_types.h"

namespace vlm {

namespace {}  // namespace

EditingModeSwitch PlanEditingModeSwitch(int currentMode, int requestedMode, int storedEditorScroll) {
  EditingModeSwitch plan;
  plan.switchOperations = requestedMode != currentMode;
  plan.storeEditorScroll = requestedMode != kModeEdit;
  plan.restoreEditorScroll = requestedMode == kModeEdit && storedEditorScroll > 0;
  // The range test keeps the index inside the four marks: mode 1 sets only the second. An unknown
  // mode leaves checkMarks empty.
  if (requestedMode >= kModeEdit && requestedMode <= kModeAdmin) {
    std::array<bool, 4> marks{};
    marks[static_cast<size_t>(requestedMode)] = true;
    plan.checkMarks = marks;
  } else if (requestedMode == kModeTemplate) {
    plan.checkMarks = std::array<bool, 4>{false, false, false, true};
  }
  return plan;
}

bool ModeActionPostsFirst(bool subSubInMenu, int selectedMenuLevel) { return !subSubInMenu && selectedMenuLevel == 1; }

bool PageIsScrollable(const PageAreaState& state) {
  // All limits are strict: an area 999 high can scroll, one 1000 high cannot, nor can a page whose
  // editor is 600 high.
  return state.pageType != page_type::kIntro && state.pageType != page_type::kFooter &&
         !state.hiddenInMenuAndTemplate && state.pageAreaHeight < kScrollingBrowserHeight && state.editorHeight < 600 &&
         state.projectOpen && state.editingMode == kModeEdit;
}

PageAreaLayout LayOutPageArea(const PageAreaState& state) {
  PageAreaLayout layout;
  layout.scrollBarVisible = PageIsScrollable(state);
  // A maximised editor gets the fixed browser size even without a scroll bar.
  if (!layout.scrollBarVisible && !state.editorMaximised) return layout;
  layout.browserFillsArea = false;
  layout.browserHeight = kScrollingBrowserHeight;
  layout.browserWidth = state.pageAreaWidth - state.scrollBarWidth;
  // The part of the panel that does not fit: an area 700 high gives 300.
  layout.scrollBarMaximum = kScrollingBrowserHeight - state.pageAreaHeight;
  // True when the scroll bar has just appeared, not on each later layout while it stays.
  layout.editorToTop = (layout.scrollBarVisible && !state.scrollBarWasVisible) || state.editorMaximised;
  layout.editorFillsBelow = true;
  return layout;
}

// With 700, 0, 100 and 30 the result is 700 + 0 - 100 - 30 - 2 = 568.
int EditorHeight(int scrollBarHeight, int browserTop, int editorTop, int browserPanelTop) {
  return scrollBarHeight + browserTop - editorTop - browserPanelTop - 2;
}

bool EditorVisible(std::string_view externalLink, bool projectOpen, int viewMode, int pageType) {
  return Trim(externalLink).empty() && projectOpen && viewMode == kModeEdit && pageType != page_type::kHtmlEditor;
}

EditorPlacement PlaceEditorFromReport(const ReportedContentBox& box, const EditorGeometry& geometry) {
  EditorPlacement placement;
  placement.documentHeight = std::max(box.documentHeight, geometry.pageAreaHeight);
  placement.left = geometry.browserLeft + box.left;
  placement.top = geometry.editorMaximised ? 0 : geometry.browserTop + box.top + 2;
  int width = box.width + 17;
  // The editor ends 2 pixels before the browser's right edge.
  if (placement.left + width > geometry.browserWidth) width = geometry.browserWidth - placement.left - 2;
  placement.width = std::max(width, 1);
  placement.height =
      geometry.scrollBarVisible
          ? EditorHeight(geometry.scrollBarHeight, geometry.browserTop, placement.top, geometry.browserPanelTop)
          : geometry.browserHeight + geometry.browserTop - placement.top - geometry.browserPanelTop - 2;
  return placement;
}

}  // namespace vlm
