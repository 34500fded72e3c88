// The plain text of page content for the site search, the site replace,
// the keywords dialog and the word statistics.
#pragma once
#include <string>
#include <string_view>

#include "document/core/document.h"

namespace vlm::editor {

// Each text run's text, followed by "|" when its trimmed text is not empty;
// a table adds its cells' documents, origins row by row, at any depth.
std::string EditorDocumentText(const richdoc::Document& doc);

// The editor's text as the reader sees it: each paragraph and each line
// break starts a new line, a tab is a blank; tables' cells follow their
// table, each cell's paragraphs on lines of their own.
std::string DocumentPlainText(const richdoc::Document& doc);

// The stored page content as lines in reading order, at any depth: each text
// run's text, each picture's name and each item's URL-decoded tag. False,
// with no text, for bytes that are no page document or a damaged one; empty
// content gives "" and true.
bool PageContentToText(std::string_view stored, std::string& text);

}  // namespace vlm::editor
