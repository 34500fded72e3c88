// Where the caret goes by a character or a word inside the document that
// holds it. Lines and pages depend on the layout; the view finds those.
#pragma once
#include "document/core/document.h"
#include "editor/core/api/position.h"

namespace vlm::editor {

// One user-perceived character on (a base letter with its combining marks
// moves as one); a paragraph end counts as one step. The end of one run and
// the start of the run that continues it are one place, passed in one step.
Position NextCharPlace(const richdoc::Document& doc, const Position& at, bool forward);

// Forward: past the rest of the word and the spaces after it, to the next
// word's start. Backward: to the start of the word before. Stops at a
// paragraph end; a place that is neither moves one character.
Position NextWordPlace(const richdoc::Document& doc, const Position& at, bool forward);

// The first and the last place of the document at the end of `path`.
Position DocumentStart(const DocPath& path);
Position DocumentEnd(const richdoc::Document& doc, const DocPath& path);

}  // namespace vlm::editor
