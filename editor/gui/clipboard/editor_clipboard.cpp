#include "editor/gui/clipboard/editor_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "document/core/vdoc.h"

namespace vlm::editor {

EditorClipboard::EditorClipboard(IEditor& editor, QClipboard* clipboard)
    : editor_(editor), clipboard_(clipboard ? clipboard : QGuiApplication::clipboard()) {}

const QMimeData* EditorClipboard::Offered() const { return clipboard_->mimeData(); }

bool EditorClipboard::Copy() {
  if (!editor_.HasSelection()) return false;
  const richdoc::Document fragment = editor_.CopySelection();
  if (fragment.count() == 0) return false;
  richdoc::VdocSaveOptions options;
  options.withStyles = true;
  auto* data = new QMimeData;
  const std::string stored = richdoc::SaveVdoc(fragment, options);
  data->setData(kFragmentMimeType, QByteArray::fromStdString(stored));
  data->setText(QString::fromStdString(editor_.SelectedText()));
  clipboard_->setMimeData(data);
  return true;
}

bool EditorClipboard::Cut() {
  if (editor_.readOnly() || !Copy()) return false;
  return editor_.DeleteSelection();
}

bool EditorClipboard::CanPaste() const {
  const QMimeData* data = Offered();
  return !editor_.readOnly() && data && (data->hasFormat(kFragmentMimeType) || data->hasText());
}

bool EditorClipboard::HasText() const {
  const QMimeData* data = Offered();
  return data && data->hasText() && !data->text().isEmpty();
}

bool EditorClipboard::Paste() {
  if (pasteRequested && pasteRequested()) return true;
  const QMimeData* data = Offered();
  if (editor_.readOnly() || !data) return false;
  // A fragment that does not load falls back to its plain text.
  if (data->hasFormat(kFragmentMimeType) && PasteFragment(*data)) return true;
  return data->hasText() && PasteText(data->text());
}

bool EditorClipboard::PasteAsText() {
  const QMimeData* data = Offered();
  return !editor_.readOnly() && data && data->hasText() && PasteText(data->text());
}

bool EditorClipboard::PasteFragment(const QMimeData& data) {
  const QByteArray bytes = data.data(kFragmentMimeType);
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  richdoc::Document fragment(sheet);
  const richdoc::VdocResult loaded = richdoc::LoadVdoc(std::string_view(bytes.constData(), bytes.size()), fragment,
                                                       "clipboard");
  if (!loaded.ok || fragment.count() == 0) return false;
  if (loaded.styles) fragment.SetStyles(std::make_shared<richdoc::StyleSheet>(*loaded.styles));
  return editor_.InsertFragment(fragment, LinkOrigin::Pasted);
}

bool EditorClipboard::PasteText(const QString& text) {
  // Other programs' text keeps tabs and line ends, no other control characters.
  QString kept;
  for (const QChar c : text)
    if (c == u'\t' || c == u'\n' || (c.unicode() >= 0x20 && c.unicode() != 0x7F)) kept += c;
  if (kept.isEmpty()) return false;
  UndoGroupGuard step(editor_, "paste");
  const QStringList lines = kept.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) editor_.InsertParagraphBreak(editor_.CurrentParaStyle());
    if (!lines[i].isEmpty()) editor_.InsertText(lines[i].toStdString());
  }
  return true;
}

}  // namespace vlm::editor
