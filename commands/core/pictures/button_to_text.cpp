/*
 * Replaces the button picture at the caret by its decoded caption.
 */
#include "commands/core/pictures/button_to_text.h"

#include "editor/core/api/editor.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

bool ButtonToText(editor::IEditor& editor) {
  const std::optional<editor::PictureInfo> picture = editor.CurrentPictureInfo();
  if (!picture) return false;
  const std::string& name = picture->name;
  // The field is taken before decoding, so an encoded "|" inside the caption does not split the
  // name list.
  const std::string caption = UrlDecode(name.find('|') != std::string::npos ? GetField(name, 2) : name);
  editor::UndoGroupGuard step(editor, "button to text");
  return editor.SelectItem() && editor.ReplaceSelection(caption);
}

}  // namespace vlm
