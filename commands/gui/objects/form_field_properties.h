// Editing a form field, a form or shop button, a bookmark list or an
// editable area at the caret: the item properties dialog's form-field tab,
// and after OK the object's new tag (and, where its caption or size
// changed, its redrawn picture) in one undo step.
#pragma once
#include <string>

#include "commands/core/objects/object_type.h"
#include "editor/core/api/editor.h"

namespace vlm {

// The button or field picture at the caret drawn again from Caption with
// the new Tag (a new caption or size); false when it could not be drawn, and
// the caller writes the tag alone. Link: the tag holds a link's parameters.
bool RedrawButtonPicture(editor::IEditor& editor, const std::string& caption, const std::string& kind,
                         const std::string& tag, int width, int height, bool link = false);

// Kinds the form-field tab edits (the rest are pictures).
bool EditsAsFormField(const std::string& type);
void EditFormFieldProperties(editor::IEditor& editor, const editor::PictureInfo& info, const ObjectType& object,
                             bool miniEditor);

}  // namespace vlm
