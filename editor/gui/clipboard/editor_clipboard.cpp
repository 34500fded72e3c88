/*
 * Copies the selection to the clipboard in two forms and pastes the richest form that works. Paste
 * asks the host first, then tries the fragment, HTML and plain text in turn, moving on when one
 * fails. HTML goes through an importer into a temporary document, and just the marked part of it,
 * if there is one, reaches the editor.
 */
#include "editor/gui/clipboard/editor_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "content/core/import/import_pictures.h"
#include "content/gui/clipboard_import.h"
#include "document/core/vdoc.h"
#include "editor/core/input/outside_content.h"
#include "editor/core/text/cells_text.h"

namespace vlm::editor {

EditorClipboard::EditorClipboard(IEditor& editor, QClipboard* clipboard)
    : editor_(editor), clipboard_(clipboard ? clipboard : QGuiApplication::clipboard()) {}

const QMimeData* EditorClipboard::Offered() const { return clipboard_->mimeData(); }

bool EditorClipboard::Copy() {
  if (!editor_.HasSelection()) return false;
  const richdoc::Document fragment = editor_.CopySelection();
  // Leaves the clipboard's old content in place when there is nothing to copy.
  if (fragment.count() == 0) return false;
  richdoc::VdocSaveOptions options;
  options.withStyles = true;
  auto* data = new QMimeData;
  const std::string stored = richdoc::SaveVdoc(fragment, options);
  data->setData(kFragmentMimeType, QByteArray::fromStdString(stored));
  const std::optional<CellRange> cells = editor_.SelectedCells();
  data->setText(QString::fromStdString(cells ? CellsPlainText(editor_.document(), *cells) : editor_.SelectedText()));
  // The clipboard takes ownership of data, so it is not deleted here.
  clipboard_->setMimeData(data);
  return true;
}

bool EditorClipboard::Cut() {
  // Read-only is tested before Copy, so a refused cut leaves the clipboard as it was; a failed
  // copy deletes nothing.
  if (editor_.readOnly() || !Copy()) return false;
  return editor_.DeleteSelection();
}

bool EditorClipboard::CanPaste() const {
  const QMimeData* data = Offered();
  // A picture is pasted by the host (pasteRequested), which saves it beside the page.
  return !editor_.readOnly() && data &&
         (data->hasFormat(kFragmentMimeType) || data->hasHtml() || data->hasText() || data->hasImage());
}

bool EditorClipboard::HasText() const {
  const QMimeData* data = Offered();
  return data && data->hasText() && !data->text().isEmpty();
}

bool EditorClipboard::Paste() {
  // Asked before the read-only test and before the clipboard is read, so the host can take a paste
  // that the editor would refuse.
  if (pasteRequested && pasteRequested()) return true;
  const QMimeData* data = Offered();
  if (editor_.readOnly() || !data) return false;
  // A fragment that does not load falls back to its plain text.
  if (data->hasFormat(kFragmentMimeType) && PasteFragment(*data)) return true;
  if (data->hasHtml() && PasteHtml(*data)) return true;
  return data->hasText() && PasteText(data->text());
}

bool EditorClipboard::PasteAsText() {
  const QMimeData* data = Offered();
  return !editor_.readOnly() && data && data->hasText() && PasteText(data->text());
}

bool EditorClipboard::PasteFragment(const QMimeData& data) {
  const QByteArray bytes = data.data(kFragmentMimeType);
  const std::optional<richdoc::Document> fragment =
      LoadFragment(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), "clipboard");
  return fragment && editor_.InsertFragment(*fragment, LinkOrigin::Pasted);
}

bool EditorClipboard::PasteHtml(const QMimeData& data) {
  // The import may add styles; a copy of the page's sheet takes them, and
  // the insertion maps them onto the page's own.
  auto sheet = std::make_shared<richdoc::StyleSheet>(*editor_.document().styles());
  richdoc::Document imported(sheet);
  TRvHtmlImporter importer;
  importer.encoding = HtmlEncoding::Utf8;
  importer.SetDocument(&imported);
  // Pictures on this machine that HTML from a local program or page shows
  // become files of the site; a web page's HTML names no file of ours.
  if (editor_.events().onLocalPicture && !CopiedFromWebPage(data)) {
    // The callback holds a reference to the importer that stores it; both live until this function
    // returns, and the import runs within it.
    importer.OnImageRequired2 = [this, &importer](const std::string& src, int,
                                                  int) -> std::optional<ImportPictureAnswer> {
      std::string path = importer.pictures().LocalFileOf(src);
      // The importer's own record of the picture comes first; the source text is tried as a path
      // only when that gives nothing.
      if (path.empty()) path = LocalPicturePath(src);
      if (path.empty()) return std::nullopt;
      std::optional<TakenPicture> taken = editor_.events().onLocalPicture(path);
      if (!taken) return std::nullopt;
      return ImportPictureAnswer{std::move(taken->graphic), taken->name};
    };
  }
  if (!ImportFromClipboard(importer, data).ok || imported.count() == 0) return false;
  const std::optional<FragmentRange> range = importer.GetFragmentRange();
  if (!range) return editor_.InsertFragment(imported, LinkOrigin::Pasted);
  // Shares the sheet with the imported document, so the style numbers of the copied items stay
  // valid.
  richdoc::Document fragment(sheet);
  // Both ends are included: a range of 2 to 4 copies three items.
  for (int i = range->firstItem; i <= range->lastItem; ++i) fragment.Append(range->document->item(i));
  if (fragment.count() == 0) return false;
  // The first copied item may have continued a paragraph whose start was left out of the range, so
  // it must open one itself.
  fragment.item(0).continuesPara = false;
  return editor_.InsertFragment(fragment, LinkOrigin::Pasted);
}

bool EditorClipboard::PasteText(const QString& text) { return InsertOutsideText(editor_, text.toStdString(), "paste"); }

}  // namespace vlm::editor
