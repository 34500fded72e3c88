// Small documents, sheets and checks the editing core tests share.
#pragma once
#include <string>
#include <vector>

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"

namespace vlm::editor::testing {

// A sheet with `textStyles` text styles (style n has size 10 + n), six
// paragraph styles and one list style with three levels.
richdoc::SharedStyleSheet SmallSheet(int textStyles = 8);

// One paragraph of text runs; each run "text:style" or plain text (style 0).
richdoc::Document Runs(const richdoc::SharedStyleSheet& sheet, const std::vector<std::string>& runs);

std::string FixtureBytes(const std::string& path);
// every-kind.vdoc of the document tests, loaded with its own sheet.
std::string EveryKindBytes();
richdoc::Document LoadWithStyles(const std::string& bytes, richdoc::SharedStyleSheet& sheet);
std::string Saved(const richdoc::Document& doc);

// Owner links, spans, and the caret's place; empty when all hold.
std::string CheckConsistency(const EditorCore& editor);

Position At(int item, int offset, DocPath path = {});

}  // namespace vlm::editor::testing
