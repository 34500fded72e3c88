// Rich text files (notes.rtf) in a QTextDocument: paragraphs with their
// alignment, and bold, italic, underlined and coloured text. Other looks of
// the edited text are not kept in the file.
#pragma once
#include <string>

#include "platform/rtf/rtf_document.h"

class QTextDocument;

namespace vlm {

void FillTextDocument(QTextDocument& document, const RtfDocument& rich);
RtfDocument RichTextOf(const QTextDocument& document);

// Loads the file into the document. A missing, unreadable or non-RTF file
// leaves the document empty and answers false; the file is left as it is.
bool LoadRichTextFile(QTextDocument& document, const std::string& fileName);
// Writes the document through a temporary file. Throws FileError.
void SaveRichTextFile(const QTextDocument& document, const std::string& fileName);

}  // namespace vlm
