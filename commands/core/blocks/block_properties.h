// The properties commands of layout blocks: the block at the caret goes to
// its dialog, and OK writes the dialog's look onto the table and its
// parameter text into the tag as one undo step; Cancel changes nothing.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "document/core/document.h"
#include "properties/core/blocks/div_block_params.h"

namespace vlm {

namespace editor {
class IEditor;
}

// Shows the dialog on the box's table and stored tag; nothing on Cancel.
using DivParamsAsker = std::function<std::optional<props::DivBlockParams>(
    const richdoc::Table &table, const std::string &tag)>;

// The div box whose table holds the caret (or stands at it). False when
// there is none or the dialog was cancelled.
bool EditDivProperties(editor::IEditor &editor, const DivParamsAsker &ask);

} // namespace vlm
