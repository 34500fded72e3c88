// TRVE binds one editor to its formatting tool bar: tool-bar choices become
// text and paragraph styles of the shared sheet, and the style at the caret
// shows in the tool bar. The tool bar's widgets keep `state()` current before
// each call and show it again after `UpdateToolbar`.
#pragma once
#include <string>
#include <vector>

#include "editor/core/api/editor.h"
#include "foundation/core/colours/colours.h"

namespace vlm::editor {

// What the tool bar's controls hold.
struct ToolbarState {
  int styleIndex = 0;                     // -1: no entry (an ad-hoc style)
  std::vector<std::string> styleEntries;  // the text-style combo's items
  int paragraphIndex = 0;                 // 0 plain, 1-6 h1-h6, later custom
  std::string fontName;
  std::string sizeText;        // pixels
  std::string lineHeightText;  // "", pixels, or a percentage with "%"
  bool bold = false, italic = false;
  bool center = false, right = false, justify = false;
  bool link = false;
};

// Style conversion codes the editor's conversion event answers.
enum StyleConversion {
  kConvertLook = 0,
  kConvertBold = 1,
  kConvertItalic = 2,
  kConvertMakeLink = 3,
  kConvertFont = 4,
  kConvertSize = 6,
  kConvertColour = 7,
  kConvertRemoveLink = 9,
  kConvertHoverColour = 10,
};

// Keys TRVE handles; the view maps its events to these.
enum class ToolbarKey { Other, Space, Enter, Backspace, Delete, B, I };

class TRVE {
 public:
  explicit TRVE(IEditor& editor);

  ToolbarState& state() { return state_; }
  IEditor& editor() { return editor_; }
  TColor textColor() const { return textColor_; }
  TColor hoverColor() const { return hoverColor_; }

  // Kind 0 a style chosen, 1 bold toggled, 2 italic toggled.
  void ApplyTextStyle(int kind, bool bold, bool italic);
  int GetAlignmentIndex() const;
  void ApplyParagraphStyle(int alignment, int comboIndex);
  // Shows the style at the caret; the editor calls it on every change of it.
  void UpdateToolbar();
  bool IsHyperlinkStyle(int styleNo) const;
  // The editor's style-conversion event: the style `kind` makes of styleNo.
  int ConvertStyle(int styleNo, int kind);
  // The bold and italic buttons (1 bold, 2 italic), clicked and toggled already.
  void ChangeTextProperties(int kind);
  // The font-colour command after the colour dialog: the text colour, or
  // with `hover` (Shift held over a link) the hover colour.
  void ApplyPickedColour(TColor colour, bool hover);
  // True when the key was taken and the editor should not see it.
  bool KeyDown(ToolbarKey key, bool ctrl, bool shift);

  // "" 100; "12px" -12; "150%" 150.
  static int ParseLineHeight(const std::string& text);
  // The reverse for the combo: negative as pixels, 0 or 100 as "", else "N%".
  static std::string LineHeightText(int stored);

 private:
  richdoc::StyleSheet& sheet();
  int SizePixels() const;

  IEditor& editor_;
  ToolbarState state_;
  TColor textColor_ = 0;
  TColor hoverColor_ = 0;
  bool togglePending_ = false;
};

}  // namespace vlm::editor
