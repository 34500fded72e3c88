// The current page as Table Properties' preview shows a table on it: its
// folder, its encoding, the template's sorting script and the page's export.
#pragma once
#include "commands/gui/tables/table_properties_dialog.h"

namespace vlm {

class TWebIni;

// An empty source (no preview) without an open project.
TablePreviewSource CurrentPageTablePreview(TWebIni* settings);

}  // namespace vlm
