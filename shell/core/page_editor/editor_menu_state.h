// The page editor's context menu as a value: which items show, which are
// enabled, checked or captioned how, for the object at the caret. The window
// only copies it onto its menu.
#pragma once
#include <optional>
#include <string>

namespace vlm {

enum class CaretObject { kNone, kText, kPicture, kLine, kBullet, kOther };

struct EditorMenuSubject {
  CaretObject object = CaretObject::kNone;
  int textStyle = 0;
  std::string pictureTag, pictureName;  // the picture's parameters and name list
  int pictureAlign = 0;                 // 0 none, 1 left, 2 right
  bool hasSelection = false;
  bool paragraphInList = false;
  bool clearLeft = false, clearRight = false;
  // The table at the caret (its tag), when there is one.
  std::optional<std::string> tableTag;
  bool currentItemIsTable = false;
  int blockWidth = 0;                // a div block's set width
  bool cellsSpanLines = false;       // the selected cells span more than one row or column
  bool firstColumnCellOnly = false;  // vertical tabs: exactly one cell of the first column
  bool canPaste = false, clipboardHasUnicode = false, clipboardHasText = false;
  // The project.
  bool projectBound = false;
  int pageType = 0;
  bool templateZero = false;
  int templateType = 0;
  int menuLevel = 0;
  bool selectedHasSubPages = false;
};

struct EditorMenuState {
  bool lists = false;
  bool properties = false;
  std::string propertiesCaption = "Properties";
  bool replaceImage = false, editRollOverHtml = false, buttonToText = false, fontImage = false;
  bool flashProperties = false;
  int flashPropertiesTag = 0;
  bool alignment = false;
  int alignmentChecked = 0;  // 0 None, 1 Left, 2 Right
  bool buttonFactory = false;
  bool clearLeftChecked = false, clearRightChecked = false, clearBothChecked = false, unclearEnabled = false;
  bool copy = false, cut = false, paste = false, pasteUnicode = false, pasteAsText = false;
  bool verticalList = false;
  bool divProperties = false, divSeparator = false, divInsertColumn = false;
  bool tabsProperties = false;
  bool slidebar = false;
  std::string slidebarCaption;
  std::string slidebarKind;  // "scr" or "hul": which dialog the entry opens
  bool table = false, insertRow = false, insertColumn = false, cellProperties = false;
  std::string clearWidthsCaption, clearHeightsCaption;  // empty: not a plain table
  bool zeroMode = false, level2Menu = false, level3Menu = false;
  bool savePagePreset = false;
};

EditorMenuState ComputeEditorMenuState(const EditorMenuSubject& subject);

// A plain table at the caret, in either editor's menu: Properties becomes
// "Table Properties" when the table itself is the caret's item and nothing
// else claimed it, and the cell-size entries name the selected cells or all.
template <class MenuState>
void SetPlainTableCaptions(const EditorMenuSubject& subject, MenuState& state) {
  if (!state.properties && subject.currentItemIsTable) {
    state.properties = true;
    state.propertiesCaption = "Table Properties";
  }
  const std::string which = subject.cellsSpanLines ? "Selected" : "All";
  state.clearWidthsCaption = "Clear " + which + " Cells Widths";
  state.clearHeightsCaption = "Clear " + which + " Cells Heights";
}

// The Properties item's caption for a picture by its parameters; "" hides it.
std::string PicturePropertiesCaption(const std::string& tag);

}  // namespace vlm
