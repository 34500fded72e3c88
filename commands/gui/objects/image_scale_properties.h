// Editing a database picture placeholder at the caret: the item properties
// dialog's image-scale tab, and after OK its scale macro, float and size,
// and for gallery pages the page's picture size settings.
#pragma once
#include "commands/core/objects/object_type.h"
#include "editor/core/api/editor.h"

namespace vlm {

void EditImageScaleProperties(editor::IEditor& editor, const ObjectType& object);

}  // namespace vlm
