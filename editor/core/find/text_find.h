// Finding text in the page and its cells, and walking its words.
#pragma once
#include <optional>
#include <string_view>

#include "editor/core/api/editor.h"
#include "foundation/core/text/search/search_options.h"

namespace vlm::editor {

// Searches with the EditorSearchOption flags: down from the selection's end,
// up from its start, through the page and every cell in reading order; the
// hit becomes the selection. False at the end (no wrap-around), for an empty
// text or an empty page. A hit lies in one paragraph of one document; with
// kSearchMultiItem it may span its text runs.
bool Find(IEditor& editor, std::string_view text, unsigned options);

// The first word starting at or after `from`, cells included.
std::optional<Selection> NextWord(const richdoc::Document& page, const Position& from);

}  // namespace vlm::editor
