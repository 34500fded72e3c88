/*
 * Handles a drag over the page and the drop that ends it. Move shows the drop caret and feeds edge
 * tracking; Drop sets the real caret, then inserts the data or reports a palette entry. Insert
 * tries the fragment, a browser link, URLs and plain text in that order. Both a refused drag and a
 * finished drop go through EndDrag.
 */
#include "editor/gui/input/drop_input.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "content/gui/clipboard_import.h"
#include "editor/core/input/outside_content.h"
#include "editor/gui/clipboard/editor_clipboard.h"
#include "editor/gui/view/page_editor_view.h"

namespace vlm::editor {
namespace {

const QString kBrowserUrl = QStringLiteral("text/x-moz-url");

}  // namespace

bool DropInput::Accepts(const QMimeData& data) const {
  if (editor_.readOnly()) return false;
  return data.hasFormat(kPaletteMimeType) || data.hasFormat(kFragmentMimeType) || data.hasFormat(kBrowserUrl) ||
         data.hasUrls() || data.hasText();
}

void DropInput::Move(QDragMoveEvent& event) {
  if (!event.mimeData() || !Accepts(*event.mimeData())) {
    // Clears the caret left from an earlier accepted position.
    EndDrag();
    event.ignore();
    return;
  }
  const QPoint point = event.position().toPoint();
  MoveDropCaret(point);
  view_.TrackEdge(point);
  event.acceptProposedAction();
}

void DropInput::MoveDropCaret(QPoint point) {
  dropCaret_ = view_.HitTest(point).at;
  view_.viewport()->update();
}

void DropInput::Drop(QDropEvent& event) {
  const QMimeData* data = event.mimeData();
  if (!data || !Accepts(*data)) {
    EndDrag();
    event.ignore();
    return;
  }
  const Position at = view_.HitTest(event.position().toPoint()).at;
  // Must come before Insert, whose editor calls are given no position.
  editor_.SetCaret(at);
  if (data->hasFormat(kPaletteMimeType)) {
    // The palette's data is not inserted here; the view's signal passes on the place.
    emit view_.paletteDropped(at);
  } else {
    // Only the program's own widgets start drags that Qt hands a source.
    Insert(*data, event.source() ? LinkOrigin::OwnDrag : LinkOrigin::Dropped);
  }
  EndDrag();
  view_.CaretMoved();
  event.acceptProposedAction();
}

void DropInput::EndDrag() {
  view_.TrackEdge(std::nullopt);
  // Edge tracking is stopped in either case, but the repaint is needed only if a caret was
  // showing.
  if (!dropCaret_) return;
  dropCaret_.reset();
  view_.viewport()->update();
}

bool DropInput::Insert(const QMimeData& data, LinkOrigin origin) {
  if (data.hasFormat(kFragmentMimeType)) {
    const QByteArray bytes = data.data(kFragmentMimeType);
    const std::optional<richdoc::Document> fragment =
        LoadFragment(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), "drop");
    // Once the fragment loads, its insertion decides the result; the other forms are tried only if
    // loading fails.
    if (fragment) return editor_.InsertFragment(*fragment, origin);
  }
  if (data.hasFormat(kBrowserUrl)) {
    // The address on the first line, the link's title on the second.
    const QStringList lines = BrowserMimeText(data.data(kBrowserUrl)).split(u'\n');
    // value() gives an empty string for a missing line, so data without a title still makes a
    // link.
    const std::string target = lines.value(0).trimmed().toStdString();
    if (!target.empty()) return InsertDroppedLink(editor_, target, lines.value(1).trimmed().toStdString(), origin);
  }
  if (data.hasUrls() && InsertUrls(data, origin)) return true;
  return data.hasText() && InsertOutsideText(editor_, data.text().toStdString(), "drop");
}

bool DropInput::InsertUrls(const QMimeData& data, LinkOrigin origin) {
  std::vector<std::string> files;
  bool inserted = false;
  for (const QUrl& url : data.urls()) {
    // The link call stands before "|| inserted" so that it runs for each web address; the other
    // way round, it would be skipped after the first success.
    if (url.isLocalFile())
      files.push_back(url.toLocalFile().toStdString());
    else if (url.isValid())
      inserted = InsertDroppedLink(editor_, url.toString().toStdString(), "", origin) || inserted;
  }
  if (files.empty()) return inserted;
  const size_t offered = files.size();
  if (filesDropped) filesDropped(files);
  // A file the host removed counts as handled: with 3 offered and 2 left, the result is true even
  // if neither is inserted.
  return InsertDroppedFiles(editor_, files, files_) > 0 || files.size() < offered || inserted;
}

}  // namespace vlm::editor
