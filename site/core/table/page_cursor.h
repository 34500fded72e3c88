// Small steps on a page-table cursor that many page operations take.
#pragma once
#include "platform/dataset/dataset.h"

namespace vlm {

// Puts the cursor on the record whose W_ID is PageId, among the records its
// filter lets through; false (cursor unmoved) when there is none.
inline bool LocatePage(Dataset& pages, int pageId) { return pages.Locate("W_ID", Value(pageId)); }

// W_ID and W_PAGETYPE of the record the cursor stands on.
inline int PageIdOf(Dataset& pages) { return pages.FieldByName("W_ID").AsInteger(); }
inline int PageTypeOf(Dataset& pages) { return pages.FieldByName("W_PAGETYPE").AsInteger(); }

// An optional Boolean column: false when missing or null.
inline bool OptionalTrue(Dataset& pages, std::string_view column) {
  const std::optional<Field> field = pages.FindField(column);
  return field && !field->IsNull() && field->AsBoolean();
}
// True while the current record is being edited or inserted.
inline bool IsEditing(const Dataset& pages) {
  return pages.State() == DatasetState::Edit || pages.State() == DatasetState::Insert;
}

// Posts a pending edit or insert; does nothing otherwise.
inline void PostIfEditing(Dataset& pages) {
  if (IsEditing(pages)) pages.Post();
}

}  // namespace vlm
