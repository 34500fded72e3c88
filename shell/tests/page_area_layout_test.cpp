// The page view's layout rules: mode check marks, the browser panel's own
// scroll bar and the editor laid over the page's reported content box.
#include <gtest/gtest.h>

#include "shell/core/pageview/page_area_layout.h"

namespace vlm {
namespace {

// Checks the page view's layout rules as plain calculations, without a window. EditablePage gives
// a state in which the scroll bar shows, and the tests change single fields of it before calling
// LayOutPageArea. The remaining tests pass modes, content boxes and panel sizes directly to the
// planning functions and compare the returned flags and pixel values.
PageAreaState EditablePage() {
  PageAreaState state;
  state.pageType = 1;
  // These sizes lie under the limits tested below: an area height of 700 is less than 1000 and an
  // editor height of 400 is less than 600.
  state.pageAreaWidth = 900;
  state.pageAreaHeight = 700;
  state.editorHeight = 400;
  state.projectOpen = true;
  state.editingMode = kModeEdit;
  state.scrollBarWidth = 17;
  return state;
}

TEST(PageAreaLayout, ScrollBarOnlyForShortEditablePagesInEditMode) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each receives the
    // state it may change.
    void (*change)(PageAreaState&);
    bool scrollable;
  };
  // Each case departs from the editable page in one field only, so a failure points to one rule.
  // The area limit is exclusive: 999 still scrolls, 1000 does not.
  const Case cases[] = {
      {"plain page in edit mode", [](PageAreaState&) {}, true},
      {"intro page", [](PageAreaState& s) { s.pageType = 110; }, false},
      {"footer", [](PageAreaState& s) { s.pageType = 111; }, false},
      {"page area 1000 px", [](PageAreaState& s) { s.pageAreaHeight = 1000; }, false},
      {"page area 999 px", [](PageAreaState& s) { s.pageAreaHeight = 999; }, true},
      {"editor 600 px", [](PageAreaState& s) { s.editorHeight = 600; }, false},
      {"browse mode", [](PageAreaState& s) { s.editingMode = kModeBrowse; }, false},
      {"admin mode", [](PageAreaState& s) { s.editingMode = kModeAdmin; }, false},
      {"hidden in menu and template", [](PageAreaState& s) { s.hiddenInMenuAndTemplate = true; }, false},
      {"no project", [](PageAreaState& s) { s.projectOpen = false; }, false},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that no change carries over to the next.
    PageAreaState state = EditablePage();
    c.change(state);
    PageAreaLayout layout = LayOutPageArea(state);
    EXPECT_EQ(layout.scrollBarVisible, c.scrollable) << c.name;
    EXPECT_EQ(layout.browserFillsArea, !c.scrollable) << c.name;
  }
}

TEST(PageAreaLayout, ScrollingBrowserPanelIsFixedAndTheEditorMovesUpOnlyWhenTheBarAppears) {
  PageAreaState state = EditablePage();
  PageAreaLayout first = LayOutPageArea(state);
  // The panel keeps a height of 1000 whatever the area shows, and the bar covers the hidden rest:
  // 1000 - 700 = 300. Its own width is taken off the browser, 900 - 17 = 883.
  EXPECT_EQ(first.browserHeight, 1000);
  EXPECT_EQ(first.browserWidth, 900 - 17);
  EXPECT_EQ(first.scrollBarMaximum, 300);
  EXPECT_TRUE(first.editorToTop);
  EXPECT_TRUE(first.editorFillsBelow);

  // With the bar already there, another layout must leave the editor where the user has scrolled
  // it.
  state.scrollBarWasVisible = true;
  EXPECT_FALSE(LayOutPageArea(state).editorToTop);

  // The maximised editor panel takes the fixed panel even in BROWSE mode.
  state.editingMode = kModeBrowse;
  state.editorMaximised = true;
  PageAreaLayout maximised = LayOutPageArea(state);
  EXPECT_FALSE(maximised.scrollBarVisible);
  EXPECT_FALSE(maximised.browserFillsArea);
  // True although scrollBarWasVisible is still set from above: a maximised editor goes to the top
  // regardless.
  EXPECT_TRUE(maximised.editorToTop);
}

TEST(PageAreaLayout, EditingModeSwitchCallsTheOperationsModuleOnlyOnChange) {
  // Choosing the current mode again still sets the check marks and lays the page out, but leaves
  // the operations module alone.
  EditingModeSwitch again = PlanEditingModeSwitch(kModeEdit, kModeEdit, 0);
  EXPECT_FALSE(again.switchOperations);
  // Has to stop the test on failure, as the next line dereferences the optional.
  ASSERT_TRUE(again.checkMarks.has_value());
  EXPECT_EQ(*again.checkMarks, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_TRUE(again.relayout);
  EXPECT_FALSE(again.restoreEditorScroll);

  EditingModeSwitch browse = PlanEditingModeSwitch(kModeEdit, kModeBrowse, 0);
  EXPECT_TRUE(browse.switchOperations);
  // Leaving edit mode stores the editor's scroll position, and the way back, with 120 stored, asks
  // for it to be restored.
  EXPECT_TRUE(browse.storeEditorScroll);
  EXPECT_EQ(*browse.checkMarks, (std::array<bool, 4>{false, true, false, false}));

  EditingModeSwitch back = PlanEditingModeSwitch(kModeBrowse, kModeEdit, 120);
  EXPECT_TRUE(back.restoreEditorScroll);
  EXPECT_FALSE(back.storeEditorScroll);

  EXPECT_EQ(*PlanEditingModeSwitch(kModeEdit, kModeTemplate, 0).checkMarks,
            (std::array<bool, 4>{false, false, false, true}));
  // A number that is none of the modes gives no marks at all, rather than four cleared ones.
  EXPECT_FALSE(PlanEditingModeSwitch(kModeEdit, 7, 0).checkMarks.has_value());

  // Of these three combinations only false with 1 posts first; changing either argument prevents
  // it.
  EXPECT_TRUE(ModeActionPostsFirst(false, 1));
  EXPECT_FALSE(ModeActionPostsFirst(true, 1));
  EXPECT_FALSE(ModeActionPostsFirst(false, 0));
}

TEST(PageAreaLayout, EditorFollowsTheReportedContentBox) {
  EditorGeometry geometry;
  geometry.browserLeft = 10;
  geometry.browserTop = 20;
  geometry.browserWidth = 800;
  geometry.browserHeight = 600;
  geometry.browserPanelTop = 0;
  geometry.pageAreaHeight = 650;

  // Left is 100 + 10 and top is 50 + 20 + 2. The width grows by 17 to 417, and the height ends 2
  // pixels above the browser's lower edge: 620 - 72 - 2 = 546. The reported height of 300 is less
  // than the page area, so the document gets 650.
  EditorPlacement inside = PlaceEditorFromReport({100, 50, 400, 300}, geometry);
  EXPECT_EQ(inside.left, 110);
  EXPECT_EQ(inside.top, 72);
  EXPECT_EQ(inside.width, 417);
  EXPECT_EQ(inside.height, 600 + 20 - 72 - 2);
  EXPECT_EQ(inside.documentHeight, 650);

  // A box that would pass the right edge ends 2 pixels before it.
  EditorPlacement wide = PlaceEditorFromReport({100, 50, 900, 2000}, geometry);
  // 917 would not fit, so the width is cut to 688. The height of 2000 now exceeds the area's 650
  // and is used itself.
  EXPECT_EQ(wide.width, 800 - 110 - 2);
  EXPECT_EQ(wide.documentHeight, 2000);

  // The box starts right of the browser's edge, where the sum would be 800 - 910 - 2 = -112; the
  // width stops at 1 instead.
  EXPECT_EQ(PlaceEditorFromReport({900, 0, 10, 0}, geometry).width, 1);

  geometry.editorMaximised = true;
  geometry.scrollBarVisible = true;
  geometry.scrollBarHeight = 700;
  // A maximised editor ignores the reported top, and its height comes from the scroll bar's 700
  // instead of the browser's 600.
  EditorPlacement maximised = PlaceEditorFromReport({100, 50, 400, 0}, geometry);
  EXPECT_EQ(maximised.top, 0);
  EXPECT_EQ(maximised.height, EditorHeight(700, 20, 0, 0));
}

TEST(PageAreaLayout, EditorShowsOnlyForEditablePagesInEditMode) {
  // An address of blanks only counts as no address, so the editor still shows. Each line below
  // changes one argument, and one is enough to hide it.
  EXPECT_TRUE(EditorVisible("  ", true, kModeEdit, 1));
  EXPECT_FALSE(EditorVisible("http://x.org", true, kModeEdit, 1));
  EXPECT_FALSE(EditorVisible("", false, kModeEdit, 1));
  EXPECT_FALSE(EditorVisible("", true, kModeBrowse, 1));
  EXPECT_FALSE(EditorVisible("", true, kModeEdit, 2));
}

}  // namespace
}  // namespace vlm
