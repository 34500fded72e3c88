// The page view's rules without a window: which editing mode carries the
// check mark, when the browser panel gets its own scroll bar, and where the
// rich-text editor lies over the browser. The window feeds in its current
// sizes and applies what comes back.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vlm {

enum EditingModeValue : int { kModeEdit = 0, kModeBrowse = 1, kModeAdmin = 2, kModeTemplate = 3 };

// What switching the view to a mode asks of the window, in the order given.
struct EditingModeSwitch {
  bool switchOperations = false;  // the operations module changes its view mode
  bool storeEditorScroll = false;
  bool restoreEditorScroll = false;
  // EDIT, BROWSE, ADMIN, TEMPLATE; none for a mode the view does not know.
  std::optional<std::array<bool, 4>> checkMarks;
  bool relayout = true;
};

EditingModeSwitch PlanEditingModeSwitch(int currentMode, int requestedMode, int storedEditorScroll);

// The mode actions post an edited record first when a sub-page level is
// selected and sub-sub pages are not in the menu.
bool ModeActionPostsFirst(bool subSubInMenu, int selectedMenuLevel);

struct PageAreaState {
  int pageType = 0;
  bool hiddenInMenuAndTemplate = false;  // W_NOTINMENU and "Hidden (template)" together
  int pageAreaWidth = 0;
  int pageAreaHeight = 0;
  int editorHeight = 0;
  bool projectOpen = false;
  int editingMode = kModeEdit;
  bool editorMaximised = false;
  bool scrollBarWasVisible = false;
  int scrollBarWidth = 0;
};

// The browser panel is 1000 pixels high while it scrolls on its own.
inline constexpr int kScrollingBrowserHeight = 1000;

struct PageAreaLayout {
  bool scrollBarVisible = false;
  bool browserFillsArea = true;  // else the fixed size below
  int browserWidth = 0;
  int browserHeight = 0;
  int scrollBarMaximum = 0;
  bool editorToTop = false;
  bool editorFillsBelow = false;  // editor height becomes EditorHeight()
};

bool PageIsScrollable(const PageAreaState& state);
PageAreaLayout LayOutPageArea(const PageAreaState& state);

// The editor height that fills the page area below the editor's top.
int EditorHeight(int scrollBarHeight, int browserTop, int editorTop, int browserPanelTop);

// The editor shows over the browser only for an editable page in edit mode.
bool EditorVisible(std::string_view externalLink, bool projectOpen, int viewMode, int pageType);

// The content box the page reports ("position" request).
struct ReportedContentBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int documentHeight = 0;
};

struct EditorGeometry {
  int browserLeft = 0;
  int browserTop = 0;
  int browserWidth = 0;
  int browserHeight = 0;
  int browserPanelTop = 0;
  int pageAreaHeight = 0;
  int scrollBarHeight = 0;
  bool scrollBarVisible = false;
  bool editorMaximised = false;
};

struct EditorPlacement {
  int left = 0;
  int top = 0;
  int width = 1;
  int height = 0;
  int documentHeight = 0;
};

EditorPlacement PlaceEditorFromReport(const ReportedContentBox& box, const EditorGeometry& geometry);

}  // namespace vlm
