/*
 * Handles resizing of the picture at the caret: its info is read, the new size is written both to
 * its fields and to an inline frame's tag, and the whole is stored back in one undo group.
 */
#include "editor/core/input/resize_item.h"

#include <algorithm>

#include "foundation/core/text/lists/fieldlist.h"

namespace vlm::editor {
namespace {

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

// "&KEY=old&" becomes "&KEY=value&" when the key is there.
void ReplaceValue(std::string& tag, const std::string& key, int value) {
  const size_t start = tag.find(key);
  if (start == std::string::npos) return;
  // The search starts behind the key because the key itself begins with "&". In
  // "&HEIGHT=200&WIDTH=300&" the "&" closing the height also opens the width, so it is put back. A
  // value without a closing "&" is replaced up to the end of the tag.
  const size_t end = tag.find('&', start + key.size());
  const size_t length = end == std::string::npos ? std::string::npos : end + 1 - start;
  tag.replace(start, length, key + std::to_string(value) + "&");
}

}  // namespace

bool HasResizeHandles(const richdoc::Item& picture) {
  return picture.kind == richdoc::ItemKind::Picture && !picture.fixedSize &&
         GetFieldBy(picture.text, 1, '|').rfind("flash_", 0) != 0;
}

std::string ResizedFrameTag(std::string tag, int width, int height) {
  if (tag.find("INLINEFRAME") == std::string::npos) return tag;
  ReplaceFirst(tag, "HPRO=TRUE", "HPRO=FALSE");
  ReplaceFirst(tag, "WPRO=TRUE", "WPRO=FALSE");
  ReplaceValue(tag, "&HEIGHT=", height);
  ReplaceValue(tag, "&WIDTH=", width);
  return tag;
}

bool ResizeEditorItem(IEditor& editor, int width, int height) {
  std::optional<PictureInfo> info = editor.CurrentPictureInfo();
  if (!info || editor.readOnly()) return false;
  // The dragged box includes the spacing: 220 wide with spacing 10 stores 200. A box smaller than
  // its spacing gives 1, not a negative size.
  width = std::max(1, width - 2 * info->spacing);
  height = std::max(1, height - 2 * info->spacing);
  UndoGroupGuard step(editor, "resize");
  info->tag = ResizedFrameTag(info->tag, width, height);
  info->width = width;
  info->height = height;
  return editor.SetCurrentPictureInfo(*info);
}

}  // namespace vlm::editor
