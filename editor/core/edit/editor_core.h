// The editing core behind IEditor: one page document on the shared style
// sheet, its selection, its undo and the events the view and the tool bars
// follow. No Qt; the view reaches the user.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/core/picture_resolver.h"
#include "editor/core/api/editor.h"
#include "editor/core/model/runs.h"
#include "editor/core/undo/undo_stack.h"

namespace vlm::editor {

class EditorCore final : public IEditor {
 public:
  explicit EditorCore(richdoc::SharedStyleSheet styles);

  // Replaces the document (it takes the editor's sheet); undo is cleared.
  void SetDocument(richdoc::Document document);
  // The page's margins as its template shows them: not an edit (no undo,
  // no change event); the next layout takes them.
  void SetMargins(int left, int top, int right, int bottom);
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  void SetView(EditorViewPort* view) { view_ = view; }
  const richdoc::SharedStyleSheet& styles() const { return styles_; }
  size_t LastUndoStepBytes() const { return undo_.LastStepBytes(); }

  const richdoc::Document& document() const override { return doc_; }
  EditorEvents& events() override { return events_; }
  EditorViewPort* view() const override { return view_; }
  bool readOnly() const override { return readOnly_; }
  const ChangeJournal& changes() const override { return journal_; }

  const Selection& selection() const override { return sel_; }
  bool HasSelection() const override { return !sel_.empty(); }
  bool SetCaret(const Position& caret) override;
  bool SetSelection(const Position& anchor, const Position& caret) override;
  bool SelectWord() override;
  bool SelectItem() override;
  bool SelectAll() override;
  void Deselect() override;
  bool NormalizeSelection() override;
  std::string SelectedText() const override;
  const richdoc::Item* SelectedPicture() const override;
  int CurrentItemCode() const override;
  const richdoc::Document& currentDocument() const override;

  bool ApplyTextStyle(int styleNo) override;
  bool ApplyParaStyle(int styleNo) override;
  bool ApplyStyleConversion(int code) override;
  bool LinkSelectedText(const std::string& tag) override;
  bool RestyleText(const std::function<int(int)>& styleOf) override;
  bool RestyleParagraphs(const std::function<int(int)>& styleOf) override;
  int CurrentTextStyle() const override;
  int CurrentParaStyle() const override;
  bool SetTypingStyle(int styleNo) override;

  void BeginUndoGroup(const std::string& name) override;
  void EndUndoGroup() override;
  bool Undo() override;
  bool Redo() override;
  bool CanUndo() const override { return undo_.CanUndo(); }
  bool CanRedo() const override { return undo_.CanRedo(); }
  std::string UndoName() const override { return undo_.UndoName(); }
  void SuspendUpdates() override { ++suspended_; }
  void ResumeUpdates() override;
  bool modified() const override { return modified_; }
  void SetModified(bool modified) override { modified_ = modified; }

  std::optional<std::string> ItemTag(const Position& at) const override;
  bool SetItemTag(const Position& at, const std::string& tag) override;
  std::optional<std::string> CurrentItemTag() const override { return ItemTag(sel_.caret); }
  bool SetCurrentItemTag(const std::string& tag) override { return SetItemTag(sel_.caret, tag); }
  std::optional<PictureInfo> CurrentPictureInfo() const override;
  bool SetCurrentPictureInfo(const PictureInfo& info) override;
  std::optional<BulletInfo> CurrentBulletInfo() const override;
  bool SetCurrentBulletInfo(const BulletInfo& info) override;
  std::optional<BreakInfo> CurrentBreakInfo() const override;
  bool SetCurrentBreakInfo(const BreakInfo& info) override;
  std::optional<std::string> CurrentCheckpoint() const override;
  bool SetCurrentCheckpoint(const std::optional<std::string>& name) override;
  bool SetClearFlags(bool left, bool right) override;

  bool ApplyList(int listNo, int level) override;
  bool ChangeListLevel(int delta) override;
  bool RemoveList() override;
  bool IsInList() const override;

  bool InsertText(const std::string& utf8) override;
  bool InsertNonBreakingSpace() override { return InsertText("\xC2\xA0"); }
  bool InsertLineBreak() override;
  bool InsertParagraphBreak(int newParaStyle) override;
  bool InsertPageBreak() override;
  bool InsertItem(richdoc::Item item) override;
  bool DeleteBackward() override;
  bool DeleteForward() override;
  bool DeleteSelection() override;
  bool ReplaceSelection(const std::string& utf8) override;
  richdoc::Document CopySelection() const override;
  richdoc::Document CutSelection() override;
  bool InsertFragment(const richdoc::Document& fragment, LinkOrigin origin) override;

  bool ConvertEditorToUnicode(int codePage) override;

  std::optional<Position> TableAtCaret() const override;
  std::optional<Position> CommandTable() const override;
  std::optional<CellRange> EditedCell() const override;
  bool LeaveCell() override;
  bool SelectCells(const Position& table, int row1, int col1, int row2, int col2) override;
  bool SelectAllCells(const Position& table) override;
  std::optional<CellRange> SelectedCells() const override { return sel_.cells; }
  bool InsertRows(int count, bool below) override;
  bool InsertColumns(int count, bool right) override;
  bool DeleteSelectedRows() override;
  bool DeleteSelectedColumns() override;
  bool DeleteTable() override;
  bool MergeSelectedCells() override;
  bool RemoveEmptyRowsAndColumns() override;
  bool UnmergeSelected(bool rows, bool cols) override;
  bool SplitSelected(bool vertical, int parts) override;
  bool DuplicateSelectedRows() override;
  bool ResetCellSizes(const CellSizeReset& reset) override;
  richdoc::Table* BeginItemModify(const Position& table) override;
  bool EndItemModify() override;
  bool ModifyTable(const Position& table, const std::function<void(richdoc::Table&)>& change) override;
  bool ReplaceTable(const Position& table, std::unique_ptr<richdoc::Table> copy) override;
  bool InsertFragmentIntoCell(const Position& table, int row, int col, const richdoc::Document& fragment,
                              LinkOrigin origin) override;

 private:
  // One public operation: an undo group, and the events once it ends.
  class Operation {
   public:
    Operation(EditorCore& core, const std::string& name);
    ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

   private:
    EditorCore& core_;
    long changesBefore_;
  };

  // A copy of items [first, first + items.size()) of one document, edited
  // and then put back as one record.
  struct Stretch {
    DocPath path;
    int first = 0;
    int count = 0;
    std::vector<richdoc::Item> items;
  };

  enum class BreakKind { Paragraph, Line, Page };

  richdoc::Document* Doc(const DocPath& path) { return ResolvePathOf(path); }
  const richdoc::Document* Doc(const DocPath& path) const;
  richdoc::Document* ResolvePathOf(const DocPath& path);
  richdoc::Document& CaretDoc() { return *Doc(sel_.caret.path); }
  const richdoc::Item* CaretItem() const;
  bool ValidStyle(int styleNo) const;
  // The selection's ends in document order.
  std::pair<Position, Position> Ordered() const;
  // The first and last item of the paragraph holding `index`.
  static int ParagraphStart(const richdoc::Document& doc, int index);
  static int ParagraphEnd(const richdoc::Document& doc, int index);

  Stretch Take(const DocPath& path, int first, int last);
  // Tidies the stretch and records it; places are moved to document indexes.
  void Put(Stretch& stretch, const Tracked& tracked);
  void ReplaceItems(const DocPath& path, int index, int count, std::vector<richdoc::Item> items);
  bool ModifyItem(const Position& at, const std::function<void(richdoc::Item&)>& change);
  bool ModifyCaretItem(richdoc::ItemKind kind, const std::function<void(richdoc::Item&)>& change);
  void SwapRecord(UndoRecord& record);
  void SetSelectionInternal(const Selection& sel);
  bool StepHistory(bool back);
  void NotifyCaret();

  // Cuts the selection out; the caret stands where it was.
  bool DeleteRange(const Position& from, const Position& to);
  bool DeleteSelectionInternal();
  bool InsertTextAtCaret(const std::string& text);
  bool InsertBreak(BreakKind kind, int newParaStyle);
  bool InsertItems(std::vector<richdoc::Item> items);
  bool FitsLimits(const std::vector<richdoc::Item>& items) const;
  // Splits the runs at both selection ends; gives the first and last whole item.
  std::pair<int, int> SplitAtSelection(Stretch& stretch, Place& start, Place& end);
  // Also changes each selected item of the page's own run (not inside tables).
  bool RestyleSelection(const std::function<int(int)>& newStyle,
                        const std::function<void(richdoc::Item&)>& alsoChange = {});
  bool ForParagraphs(const std::function<bool(std::vector<richdoc::Item>&, int start, int end, Tracked&)>& change);
  bool IsLink(const richdoc::Item& item) const;
  // Hands an arriving link to the host's reader and applies its answer.
  void ReadLink(richdoc::Item& item, LinkOrigin origin) const;

  // Tables.
  const richdoc::Table* TableAt(const Position& table) const;
  // The selected cells, or the span of the cell holding the caret.
  std::optional<CellRange> TargetCells() const;
  // Grows a rectangle until no span crosses its edge.
  static void GrowOverSpans(const richdoc::Table& table, CellRange& range);
  // Changes a copy of the table item and puts it back as one step when
  // `change` answers true and the page stays within the stored form's limits.
  bool ChangeTable(const Position& table, const std::function<bool(richdoc::Table&)>& change);
  bool PutTable(const Position& table, richdoc::Item changed);
  bool InsertLines(bool rows, int count, bool after);
  bool DeleteSelectedLines(bool rows);
  bool WithinLimits(const Position& table, const richdoc::Item& before, const richdoc::Item& after) const;
  // After a structure edit: the caret stays in its cell while that exists.
  void KeepCaretInTable(const Position& table);
  bool EmptySelectedCells();
  richdoc::Document CopySelectedCells() const;
  bool RestyleCells(const std::function<int(int)>& newStyle);
  void RestyleItem(richdoc::Item& item, const std::function<int(int)>& newStyle) const;
  static void ForEachItemDeep(richdoc::Item& item, const std::function<void(richdoc::Item&)>& visit);
  bool ChangeSelectedCells(const std::function<void(richdoc::Item&)>& change);

  struct Modifying {
    Position table;
    richdoc::Item original;
  };
  std::optional<Modifying> modifying_;

  richdoc::SharedStyleSheet styles_;
  richdoc::Document doc_;
  Selection sel_;
  std::optional<int> typingStyle_;
  UndoStack undo_;
  ChangeJournal journal_;
  EditorEvents events_;
  EditorViewPort* view_ = nullptr;
  richdoc::PictureResolver* resolver_ = nullptr;
  bool readOnly_ = false;
  bool modified_ = false;
  int suspended_ = 0;
  bool changedWhileSuspended_ = false;
  long changes_ = 0;
  int operationDepth_ = 0;
  int shownTextStyle_ = -1, shownParaStyle_ = -1;
};

}  // namespace vlm::editor
