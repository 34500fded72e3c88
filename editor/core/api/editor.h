// The page editor as commands see it. Commands take an IEditor&, never the
// view; every change goes through here, so every change can be undone.
// References into document() hold until the next call.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/core/document.h"
#include "editor/core/api/editor_view_port.h"
#include "editor/core/api/item_infos.h"
#include "editor/core/api/position.h"
#include "editor/core/model/change_journal.h"

namespace vlm::editor {

// A picture file taken into the site: the name the page keeps and its data.
struct TakenPicture {
  std::string name;
  richdoc::Graphic graphic;
};

struct EditorEvents {
  std::function<void()> onChange;
  std::function<void(int textStyle)> onCurrentTextStyleChanged;
  std::function<void(int paraStyle)> onCurrentParaStyleChanged;
  // Answers the text style that `code` makes of `styleNo` (adding one to the
  // sheet when needed); a number outside the sheet leaves the text as it is.
  std::function<int(int styleNo, int code)> onStyleConversion;
  // Reads each link that pasted, dropped or shipped content brings.
  std::function<void(LinkReading& link)> onReadHyperlink;
  // Takes a local picture file that pasted HTML shows into the site; nothing
  // when it is not taken. Unset, a paste reads pictures only from the folder
  // of a local page it was copied from.
  std::function<std::optional<TakenPicture>(const std::string& path)> onLocalPicture;
};

// Which cell sizes ResetCellSizes clears, and whether only in the selected cells.
struct CellSizeReset {
  bool widths = false;
  bool heights = false;
  bool selectedOnly = false;
};

class IEditor {
 public:
  virtual ~IEditor() = default;

  virtual const richdoc::Document& document() const = 0;
  virtual EditorEvents& events() = 0;
  virtual EditorViewPort* view() const = 0;
  virtual bool readOnly() const = 0;
  // Every change to the page's items, for the view to lay out only those.
  virtual const ChangeJournal& changes() const = 0;

  // Selection and caret. Positions outside the document are refused.
  virtual const Selection& selection() const = 0;
  virtual bool HasSelection() const = 0;
  virtual bool SetCaret(const Position& caret) = 0;
  virtual bool SetSelection(const Position& anchor, const Position& caret) = 0;
  virtual bool SelectWord() = 0;
  virtual bool SelectItem() = 0;
  virtual bool SelectAll() = 0;
  virtual void Deselect() = 0;
  // Makes the selection run forward, its ends swapped exactly.
  virtual bool NormalizeSelection() = 0;
  virtual std::string SelectedText() const = 0;
  virtual const richdoc::Item* SelectedPicture() const = 0;
  // The item at the caret: its text style, or kCodeBreak, kCodePicture ...
  virtual int CurrentItemCode() const = 0;
  // The document holding the caret.
  virtual const richdoc::Document& currentDocument() const = 0;

  // Styles.
  virtual bool ApplyTextStyle(int styleNo) = 0;
  virtual bool ApplyParaStyle(int styleNo) = 0;
  virtual bool ApplyStyleConversion(int code) = 0;
  // The selected text (not selected cells) becomes one link: its items take
  // their link style and the link's tag, in one step.
  virtual bool LinkSelectedText(const std::string& tag) = 0;
  // Each selected text item (in selected tables and cells too) takes the
  // style `styleOf` answers for its own; without a selection the typing
  // style does. Answers outside the sheet leave an item as it is.
  virtual bool RestyleText(const std::function<int(int textStyle)>& styleOf) = 0;
  // Each paragraph the selection touches (or every paragraph of the
  // selected cells) takes the paragraph style `styleOf` answers for its own.
  virtual bool RestyleParagraphs(const std::function<int(int paraStyle)>& styleOf) = 0;
  virtual int CurrentTextStyle() const = 0;
  virtual int CurrentParaStyle() const = 0;
  // The style typing uses next (until the caret moves).
  virtual bool SetTypingStyle(int styleNo) = 0;

  // Undo. Groups nest: inner ones join the outermost; an empty one leaves nothing.
  virtual void BeginUndoGroup(const std::string& name) = 0;
  virtual void EndUndoGroup() = 0;
  virtual bool Undo() = 0;
  virtual bool Redo() = 0;
  virtual bool CanUndo() const = 0;
  virtual bool CanRedo() const = 0;
  virtual std::string UndoName() const = 0;
  virtual void SuspendUpdates() = 0;
  virtual void ResumeUpdates() = 0;
  virtual bool modified() const = 0;
  virtual void SetModified(bool modified) = 0;

  // Items at a position, or at the caret.
  virtual std::optional<std::string> ItemTag(const Position& at) const = 0;
  virtual bool SetItemTag(const Position& at, const std::string& tag) = 0;
  virtual std::optional<std::string> CurrentItemTag() const = 0;
  virtual bool SetCurrentItemTag(const std::string& tag) = 0;
  virtual std::optional<PictureInfo> CurrentPictureInfo() const = 0;
  virtual bool SetCurrentPictureInfo(const PictureInfo& info) = 0;
  virtual std::optional<BulletInfo> CurrentBulletInfo() const = 0;
  virtual bool SetCurrentBulletInfo(const BulletInfo& info) = 0;
  virtual std::optional<BreakInfo> CurrentBreakInfo() const = 0;
  virtual bool SetCurrentBreakInfo(const BreakInfo& info) = 0;
  // The checkpoint of the item at the caret; at the end of a document its
  // trailing checkpoint. An empty name is an unnamed anchor.
  virtual std::optional<std::string> CurrentCheckpoint() const = 0;
  virtual bool SetCurrentCheckpoint(const std::optional<std::string>& name) = 0;
  virtual bool SetClearFlags(bool left, bool right) = 0;

  // List markers on the paragraphs the selection touches.
  virtual bool ApplyList(int listNo, int level) = 0;
  virtual bool ChangeListLevel(int delta) = 0;
  virtual bool RemoveList() = 0;
  virtual bool IsInList() const = 0;

  // Insertions replace the selection.
  virtual bool InsertText(const std::string& utf8) = 0;
  virtual bool InsertNonBreakingSpace() = 0;
  virtual bool InsertLineBreak() = 0;
  virtual bool InsertParagraphBreak(int newParaStyle) = 0;
  virtual bool InsertPageBreak() = 0;
  virtual bool InsertItem(richdoc::Item item) = 0;
  virtual bool DeleteBackward() = 0;
  virtual bool DeleteForward() = 0;
  virtual bool DeleteSelection() = 0;
  virtual bool ReplaceSelection(const std::string& utf8) = 0;
  // Fragments share nothing with the system clipboard; no selection gives an empty one.
  virtual richdoc::Document CopySelection() const = 0;
  virtual richdoc::Document CutSelection() = 0;
  virtual bool InsertFragment(const richdoc::Document& fragment, LinkOrigin origin) = 0;

  // Tables, each named by its item's position. The table of the selected
  // cells or of the cell holding the caret, else the table item at the caret.
  virtual std::optional<Position> TableAtCaret() const = 0;
  // As TableAtCaret, but a table reached only as an item inside a cell gives
  // way to the table holding that cell.
  virtual std::optional<Position> CommandTable() const = 0;
  // The cell whose document holds the caret (a one-cell range).
  virtual std::optional<CellRange> EditedCell() const = 0;
  // Puts the caret after the page's table that holds it.
  virtual bool LeaveCell() = 0;
  virtual bool SelectCells(const Position& table, int row1, int col1, int row2, int col2) = 0;
  virtual bool SelectAllCells(const Position& table) = 0;
  virtual std::optional<CellRange> SelectedCells() const = 0;

  // Structure edits beside the selected or edited cells; each one step.
  virtual bool InsertRows(int count, bool below) = 0;
  virtual bool InsertColumns(int count, bool right) = 0;
  // Deleting every row or column deletes the table.
  virtual bool DeleteSelectedRows() = 0;
  virtual bool DeleteSelectedColumns() = 0;
  virtual bool DeleteTable() = 0;
  virtual bool MergeSelectedCells() = 0;
  virtual bool RemoveEmptyRowsAndColumns() = 0;
  virtual bool UnmergeSelected(bool rows, bool cols) = 0;
  virtual bool SplitSelected(bool vertical, int parts) = 0;
  virtual bool DuplicateSelectedRows() = 0;
  virtual bool ResetCellSizes(const CellSizeReset& reset) = 0;

  // Table, row and cell properties changed in between become one step; the
  // spans are normalised and the tag read again at the end.
  virtual richdoc::Table* BeginItemModify(const Position& table) = 0;
  virtual bool EndItemModify() = 0;
  virtual bool ModifyTable(const Position& table, const std::function<void(richdoc::Table&)>& change) = 0;
  // Puts a dialog's edited copy of the table in its place.
  virtual bool ReplaceTable(const Position& table, std::unique_ptr<richdoc::Table> copy) = 0;
  virtual bool InsertFragmentIntoCell(const Position& table, int row, int col, const richdoc::Document& fragment,
                                      LinkOrigin origin) = 0;

  // Decodes 8-bit text in the code page and makes every item and style Unicode; one step.
  virtual bool ConvertEditorToUnicode(int codePage) = 0;
};

// Opens an undo group for its lifetime.
class UndoGroupGuard {
 public:
  UndoGroupGuard(IEditor& editor, const std::string& name) : editor_(editor) { editor_.BeginUndoGroup(name); }
  ~UndoGroupGuard() { editor_.EndUndoGroup(); }
  UndoGroupGuard(const UndoGroupGuard&) = delete;
  UndoGroupGuard& operator=(const UndoGroupGuard&) = delete;

 private:
  IEditor& editor_;
};

}  // namespace vlm::editor
