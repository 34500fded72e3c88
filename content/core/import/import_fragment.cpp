// Which items the selected fragment of clipboard HTML becomes. Called after
// every token of a clipboard run, once the pending text is written out.
#include "content/core/import/import_run.h"

namespace vlm {

using richdoc::Document;

void ImportRun::TrackFragment() {
  FragmentState& f = fragment_;
  const long position = static_cast<long>(parser_.Position());
  if (!f.document) {
    if (position < f.start) return;
    f.endPassed = false;
    if (current_) {
      f.document = current_;
      f.firstItem = current_->count();
    } else {
      // Between a table's tags and its cells: the range is that table.
      const int holder = TableHolderOf(tableFilled_);
      f.document = holder >= 0 ? containers_[static_cast<std::size_t>(holder)].document : top().document;
      f.table = tableFilled_;
      f.firstItem = f.lastItem = 0;
    }
  }
  if (f.lastItem >= 0) return;
  if (!f.endPassed || !current_) {
    if (position > f.end) f.endPassed = true;
    return;
  }
  if (current_ == f.document) {
    f.lastItem = current_->count() - 1;
    f.endPassed = false;
    return;
  }
  const auto parentOf = [this](const Document* document) -> Document* {
    const auto found = cellParent_.find(document);
    return found != cellParent_.end() ? found->second : document->parentDocument();
  };
  // The document on the chain from `document` up that lies right below `ancestor`.
  const auto childBelow = [&parentOf](Document* document, const Document* ancestor) -> Document* {
    for (Document* d = document; d;) {
      Document* parent = parentOf(d);
      if (parent == ancestor) return d;
      d = parent;
    }
    return nullptr;
  };
  Document* child = childBelow(current_, f.document);
  if (!child) {
    child = childBelow(f.document, current_);
    if (child) f.document = current_;
  }
  if (child && child->ownerTable()) {
    f.table = child->ownerTable();
    f.firstItem = f.lastItem = 0;
  } else if (child) {
    f.firstItem = 0;
    f.lastItem = f.document->count() - 1;
  }
  f.endPassed = false;
}

}  // namespace vlm
