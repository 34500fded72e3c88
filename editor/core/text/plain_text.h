// The plain text of page content for the site search, the site replace and
// the keywords dialog.
#pragma once
#include <string>
#include <string_view>

#include "document/core/document.h"

namespace vlm::editor {

// Each text run's text, followed by "|" when its trimmed text is not empty;
// a table adds its cells' documents, origins row by row, at any depth.
std::string EditorDocumentText(const richdoc::Document& doc);

// The stored page content as lines in reading order, at any depth: each text
// run's text, each picture's name and each item's URL-decoded tag. False,
// with no text, for bytes that are no page document or a damaged one; empty
// content gives "" and true.
bool PageContentToText(std::string_view stored, std::string& text);

}  // namespace vlm::editor
