// Pasting HTML that another program put on the clipboard: the HTML, its
// selected fragment and the page it came from go through the same clipboard
// text the core imports, so both share one path.
#pragma once
#include <QString>

#include "content/core/import/html_importer.h"

class QByteArray;
class QMimeData;

namespace vlm {

// Imports the offered HTML; data without HTML changes nothing.
ImportResult ImportFromClipboard(TRvHtmlImporter& importer, const QMimeData& data);
// The same for what the system clipboard holds.
ImportResult ImportFromClipboard(TRvHtmlImporter& importer);

// Whether the browser says the data was copied from a page on the web
// (not from a local file).
bool CopiedFromWebPage(const QMimeData& data);

// The text of a browser's own clipboard and drag formats ("text/x-moz-url"
// and the like): UTF-16 from the browser, UTF-8 from others.
QString BrowserMimeText(const QByteArray& bytes);

}  // namespace vlm
