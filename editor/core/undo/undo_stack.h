// Undo and redo steps. A step keeps only the items it replaced: each record
// swaps a range of one document's items (or its values) with the stored
// ones, so undoing a record turns it into its own redo.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/core/document.h"
#include "editor/core/api/position.h"

namespace vlm::editor {

struct UndoRecord {
  DocPath path;
  int index = 0;
  int count = 0;                                  // items now standing at index
  std::vector<richdoc::Item> items;               // the items to put back
  std::optional<richdoc::DocumentValues> values;  // set: swap the document values instead
};

struct UndoStep {
  std::string name;
  std::vector<UndoRecord> records;
  Selection before, after;
  bool typing = false;  // typing steps take the next keys of the same word
};

class UndoStack {
 public:
  static constexpr size_t kDepth = 200;
  using Apply = std::function<void(UndoRecord&)>;

  // Groups nest; the outermost one names the step.
  void Begin(const std::string& name, const Selection& before);
  // Closes a group; true when the outermost one closed with records.
  bool End(const Selection& after);
  bool open() const { return depth_ > 0; }
  void Record(UndoRecord record);
  // Lets typing go on in the last step instead of opening a new one.
  bool ReopenTyping(const Selection& current);
  void MarkTyping() { current_.typing = true; }

  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  std::string UndoName() const { return done_.empty() ? std::string() : done_.back().name; }
  // Swap the records back through `apply`; give the selection to restore.
  std::optional<Selection> Undo(const Apply& apply);
  std::optional<Selection> Redo(const Apply& apply);
  void Clear();
  // Bytes the stored items take, for the benchmark.
  size_t LastStepBytes() const;

 private:
  std::optional<Selection> Move(std::deque<UndoStep>& from, std::deque<UndoStep>& to, bool back, const Apply& apply);

  std::deque<UndoStep> done_, undone_;
  UndoStep current_;
  int depth_ = 0;
};

}  // namespace vlm::editor
