/*
 * Collects the records of nested groups into one step and moves finished steps between an undo and
 * a redo list. Begin and End must pair up; the outermost End stores the step if it has records.
 * Undo and Redo share Move, which runs the caller's apply on each record and hands back the
 * selection to restore.
 */
#include "editor/core/undo/undo_stack.h"

namespace vlm::editor {

void UndoStack::Begin(const std::string& name, const Selection& before) {
  if (depth_++ > 0) return;
  current_ = UndoStep{};
  current_.name = name;
  current_.before = before;
}

bool UndoStack::End(const Selection& after) {
  // An End without a Begin is ignored, so depth_ never goes below zero; an inner End just lowers
  // it.
  if (depth_ == 0 || --depth_ > 0) return false;
  if (current_.records.empty()) return false;
  current_.after = after;
  done_.push_back(std::move(current_));
  current_ = UndoStep{};
  if (done_.size() > kDepth) done_.pop_front();
  return true;
}

void UndoStack::Record(UndoRecord record) {
  // A new edit makes the undone steps unusable, as their indexes refer to items that have since
  // changed.
  undone_.clear();
  auto& records = current_.records;
  // A record that replaces exactly what the previous one put in place only
  // moves the end of that record: the originals stay stored once.
  if (!records.empty() && !record.values) {
    UndoRecord& last = records.back();
    // Say the last record put 3 items in place of 1, and this one replaces those 3 with 2. The
    // last record then keeps its 1 original and its count becomes 2.
    if (!last.values && last.path == record.path && last.index == record.index &&
        last.count == static_cast<int>(record.items.size())) {
      last.count = record.count;
      return;
    }
  }
  records.push_back(std::move(record));
}

// Call right after the outermost Begin, before any record. The last step replaces the fresh one,
// with its old name and starting selection, and End stores it again.
bool UndoStack::ReopenTyping(const Selection& current) {
  if (depth_ != 1 || !current_.records.empty() || done_.empty() || !undone_.empty()) return false;
  UndoStep& last = done_.back();
  if (!last.typing || !(last.after == current)) return false;
  current_ = std::move(last);
  done_.pop_back();
  return true;
}

std::optional<Selection> UndoStack::Undo(const Apply& apply) { return Move(done_, undone_, true, apply); }

std::optional<Selection> UndoStack::Redo(const Apply& apply) { return Move(undone_, done_, false, apply); }

std::optional<Selection> UndoStack::Move(std::deque<UndoStep>& from, std::deque<UndoStep>& to, bool back,
                                         const Apply& apply) {
  // Refused while a group is open, whose records rely on the present items.
  if (from.empty() || depth_ > 0) return std::nullopt;
  UndoStep step = std::move(from.back());
  from.pop_back();
  // Records swap back in reverse order; each swap turns it into its own redo.
  if (back)
    for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) apply(*it);
  else
    for (auto& record : step.records) apply(record);
  const Selection restore = back ? step.before : step.after;
  // Later keys must not join a step that has been undone or redone.
  step.typing = false;
  to.push_back(std::move(step));
  return restore;
}

void UndoStack::Clear() {
  done_.clear();
  undone_.clear();
  current_ = UndoStep{};
  depth_ = 0;
}

namespace {

size_t ItemBytes(const richdoc::Item& item) {
  size_t bytes = sizeof(item) + item.text.size() + item.tag.size() + item.hint.size() + item.styleName.size();
  if (item.graphic) bytes += item.graphic->bytes.size();
  if (item.table)
    for (const auto& row : item.table->rows)
      for (const auto& cell : row.cells)
        if (cell.document)
          for (const auto& inner : cell.document->items()) bytes += ItemBytes(inner);
  return bytes;
}

}  // namespace

size_t UndoStack::LastStepBytes() const {
  if (done_.empty()) return 0;
  size_t bytes = 0;
  for (const auto& record : done_.back().records)
    for (const auto& item : record.items) bytes += ItemBytes(item);
  return bytes;
}

}  // namespace vlm::editor
