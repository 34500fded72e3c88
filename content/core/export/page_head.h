// The head of an exported page: doctype, the html element with the page's
// language and direction, the charset, title and stylesheets, and the
// opening body tag.
#pragma once
#include <string>

namespace vlm {

namespace richdoc {
class Document;
}
class ExportContext;
struct HtmlExportRequest;

// The address of the script that teaches old browsers the HTML5 elements.
const char* Html5ShivAddress();

void WritePageHead(const richdoc::Document& document, ExportContext& context, const HtmlExportRequest& request,
                   std::string& out);

}  // namespace vlm
