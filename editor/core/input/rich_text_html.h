// Rich text as HTML that the page importer reads, so rich text files go in
// as imported pages and dropped files do: one <p> per paragraph, with <b>,
// <i>, <u> and <font color>, the form of colour the importer takes; the
// text escaped. The paragraphs' alignment is written, but the importer
// keeps only the alignment of its own paragraph classes.
#pragma once
#include <string>

#include "platform/rtf/rtf_document.h"

namespace vlm {

std::string RichTextHtml(const RtfDocument& document);

}  // namespace vlm
