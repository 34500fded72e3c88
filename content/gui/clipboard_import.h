// Pasting HTML that another program put on the clipboard: the HTML, its
// selected fragment and the page it came from go through the same clipboard
// text the core imports, so both share one path.
#pragma once
#include "content/core/import/html_importer.h"

class QMimeData;

namespace vlm {

// Imports the offered HTML; data without HTML changes nothing.
ImportResult ImportFromClipboard(TRvHtmlImporter& importer, const QMimeData& data);
// The same for what the system clipboard holds.
ImportResult ImportFromClipboard(TRvHtmlImporter& importer);

}  // namespace vlm
