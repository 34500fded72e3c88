// The page's content in the plain forms the export writes and the import
// reads: text in lines of a fixed width, and rich text (paragraphs with
// their alignment, bold, italic, underlined and coloured runs). Pictures and
// tables travel only in the page's own package.
#pragma once
#include <string>
#include <string_view>

#include "editor/core/input/rich_text_html.h"
#include "document/core/document.h"
#include "platform/rtf/rtf_document.h"

namespace vlm {

// Each line of Text broken at blanks so that no line is longer than Width
// characters (a longer word stands alone); lines end with CRLF.
std::string WrapTextLines(std::string_view text, int width);

// The runs of the page's text items, paragraph by paragraph; a table's cells
// follow their table, each cell's paragraphs on their own.
RtfDocument DocumentRichText(const richdoc::Document& document);

// Plain text as HTML: one paragraph per line, the text escaped.
std::string PlainTextHtml(std::string_view utf8);

}  // namespace vlm
