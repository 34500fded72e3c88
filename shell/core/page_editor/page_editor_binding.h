// The page editor bound to the page table's W_PAGE, as a data-aware control:
// a record change loads the page (its own styles, its pictures), the first
// change of the page puts the record in edit, and a post stores the page and
// its own styles. Posting itself stays with the table.
#pragma once
#include <string>

#include "platform/dataset/dataset.h"

namespace vlm {

namespace editor {
class EditorCore;
}
class ExportContext;
class PagePictureLoader;

struct PageEditorProject {
  std::string projectFolder;  // ends with "/"
  bool utf8 = true;
  PagePictureLoader* pictures = nullptr;    // null: only embedded pictures load
  const ExportContext* styleCss = nullptr;  // how page styles become CSS; null: stored without CSS
};

class PageEditorBinding : public DataLink {
 public:
  explicit PageEditorBinding(editor::EditorCore& editor);
  ~PageEditorBinding() override;
  PageEditorBinding(const PageEditorBinding&) = delete;
  PageEditorBinding& operator=(const PageEditorBinding&) = delete;

  // Links the editor to the table and shows its current record.
  void Bind(Dataset& pages, PageEditorProject project);
  // Unlinks it; the editor keeps what it shows.
  void Unbind();
  bool Bound() const { return pages_ != nullptr; }

  void RecordChanged(Dataset& pages) override;
  void UpdateRecord(Dataset& pages) override;

  // The editor's document changed: a change by the user puts the record in edit.
  void EditorChanged();
  // A page whose styles were re-mapped while loading is put in edit.
  void ApplyRemappedPageStyles();
  // Forgets what is shown, so the record loads again (the site's styles changed).
  void Reload();

  int ShownPageId() const { return shownId_; }
  // The page's stored content did not load (or could not be read): the editor is read-only.
  bool ShowsDamagedPage() const { return damaged_; }

 private:
  void Load(Dataset& pages);
  bool OnShownRecord(Dataset& pages);

  editor::EditorCore& editor_;
  Dataset* pages_ = nullptr;
  PageEditorProject project_;
  int shownId_ = 0;
  std::string shownBytes_;
  bool shown_ = false;
  bool damaged_ = false;
  bool unreadable_ = false;  // its bytes could not be read from the table file
};

}  // namespace vlm
