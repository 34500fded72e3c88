#include "shell/core/page_editor/page_editor_binding.h"

#include <optional>

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/ports/message_sink.h"
#include "platform/dataset/dataset_error.h"
#include "shell/core/page_editor/page_picture_loader.h"
#include "shell/core/page_editor/page_style_hooks.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_style_marks.h"

namespace vlm {
namespace {

// Nothing, with the reason, when the stored bytes can no longer be read (a
// table file another program wrote into while it was open).
std::optional<std::string> StoredPage(Dataset& pages, std::string* trouble = nullptr) {
  auto field = pages.FindField("W_PAGE");
  try {
    return field && !field->IsNull() ? field->AsString() : std::string();
  } catch (const DatasetError& e) {
    if (trouble) *trouble = e.what();
    return std::nullopt;
  }
}

}  // namespace

PageEditorBinding::PageEditorBinding(editor::EditorCore& editor) : editor_(editor) {}

PageEditorBinding::~PageEditorBinding() { Unbind(); }

void PageEditorBinding::Bind(Dataset& pages, PageEditorProject project) {
  Unbind();
  pages_ = &pages;
  project_ = std::move(project);
  shown_ = false;
  pages.AddDataLink(this);
  if (pages.Active()) RecordChanged(pages);
}

void PageEditorBinding::Unbind() {
  if (pages_) pages_->RemoveDataLink(this);
  pages_ = nullptr;
  shown_ = false;
}

bool PageEditorBinding::OnShownRecord(Dataset& pages) {
  return shown_ && pages.Active() && !pages.IsEmpty() && pages.FieldByName("W_ID").AsInteger() == shownId_;
}

void PageEditorBinding::RecordChanged(Dataset& pages) {
  if (&pages != pages_) return;
  if (!pages.Active() || pages.IsEmpty()) {
    shown_ = false;
    editor_.SetDocument(richdoc::Document(editor_.styles()));
    return;
  }
  // The page as shown (after its own save, a cancel or a repaint) stays as it
  // is; so does a page whose bytes could not be read, told about once.
  if (OnShownRecord(pages) && (unreadable_ || StoredPage(pages) == shownBytes_)) return;
  Load(pages);
}

void PageEditorBinding::Load(Dataset& pages) {
  const int pageId = pages.FieldByName("W_ID").AsInteger();
  std::string trouble;
  const std::optional<std::string> read = StoredPage(pages, &trouble);
  const std::string stored = read.value_or(std::string());
  richdoc::StyleSheet& sheet = *editor_.styles();
  const int shift = LoadPageOwnStyles(sheet, project_.projectFolder, pageId, project_.utf8);
  if (project_.pictures) {
    project_.pictures->SetPageWebFolder(project_.projectFolder + "web/" + GetPageFolder(pages, false));
    if (!project_.utf8) project_.pictures->SetPageCharset(GetPageCharset(pages));
  }

  richdoc::Document page(editor_.styles());
  damaged_ = unreadable_ = !read;
  if (unreadable_) {
    // As a damaged page: shown empty and locked, so nothing is stored over it.
    ShowMessage("Page " + std::to_string(pageId) + " cannot be shown: " + trouble, kIconError);
  } else if (!stored.empty()) {
    richdoc::VdocLoadOptions options;
    options.resolver = project_.pictures;
    const richdoc::VdocResult loaded = richdoc::LoadVdoc(stored, page, "page " + std::to_string(pageId), options);
    if (!loaded.ok) {
      // The stored bytes stay untouched; the page shows empty and cannot be changed.
      damaged_ = true;
      ShowMessage(loaded.message, kIconError);
      page = richdoc::Document(editor_.styles());
    }
  }
  RemapLoadedPage(page, sheet, damaged_ ? 0 : shift);
  editor_.SetReadOnly(damaged_);
  editor_.SetDocument(std::move(page));
  shownId_ = pageId;
  shownBytes_ = stored;
  shown_ = true;
}

void PageEditorBinding::UpdateRecord(Dataset& pages) {
  if (&pages != pages_ || damaged_ || !editor_.modified() || !OnShownRecord(pages)) return;
  richdoc::VdocSaveOptions options;
  options.resolver = project_.pictures;
  richdoc::Document page = editor_.document().Clone();
  NamePageStyleRuns(page);
  const std::string bytes = richdoc::SaveVdoc(page, options);
  pages.FieldByName("W_PAGE").SetString(bytes);
  if (project_.styleCss) {
    try {
      SavePageOwnStyles(*editor_.styles(), pages, project_.projectFolder, *project_.styleCss);
    } catch (const std::exception& e) {
      // The page is stored all the same; its own styles keep their last saved form.
      ShowMessage(std::string("The page's own text styles could not be saved: ") + e.what(), kIconError);
    }
  }
  shownBytes_ = bytes;
  editor_.SetModified(false);
}

void PageEditorBinding::EditorChanged() {
  if (!pages_ || damaged_ || !editor_.modified() || !OnShownRecord(*pages_)) return;
  if (pages_->State() == DatasetState::Browse) pages_->Edit();
}

void PageEditorBinding::ApplyRemappedPageStyles() {
  PageStyleMarks& marks = pageStyleMarks();
  if (!marks.remapped) return;
  marks.remapped = false;
  if (!pages_ || damaged_ || !OnShownRecord(*pages_)) return;
  editor_.SetModified(true);
  EditorChanged();
}

void PageEditorBinding::Reload() { shown_ = false; }

}  // namespace vlm
