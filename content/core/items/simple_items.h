// The HTML of the small content items: labels, tabs and horizontal lines.
#pragma once
#include <string>

#include "document/core/document.h"

namespace vlm {

class ExportContext;

// A label's text; floated left or right (align 1, 2) in a div with CSS.
void WriteLabelHtml(const ExportContext& context, const richdoc::Item& label, std::string& out);

// A tab as its leader (or " &nbsp;") repeated to the sheet's spaces per tab.
void WriteTabHtml(const richdoc::Item& tab, const richdoc::StyleSheet& styles, std::string& out);

// A line as "<hr>", or a bordered div for line styles other than solid.
void WriteLineHtml(const ExportContext& context, const richdoc::Item& line, std::string& out);

}  // namespace vlm
