/*
 * Gathers preset file names as lines of text, then turns each line into a menu entry with a
 * caption and a page kind.
 */
#include "shell/core/page_editor/page_layout_menu.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/dialogs/page_layouts.h"
#include "site/core/pages/page_types.h"

namespace vlm {

std::vector<PageLayoutMenuEntry> PageLayoutEntriesOf(const std::string& fileNames, int pageType) {
  std::vector<PageLayoutMenuEntry> entries;
  for (const std::string& line : SplitTextLines(fileNames)) {
    const std::string file = Trim(line);
    if (file.empty()) continue;
    // "name.r05" gives "name" and kind 5; a name without ".r", or with nothing before it, loses
    // its extension and takes the caller's kind.
    const size_t dot = file.rfind(".r");
    const bool typed = dot != std::string::npos && dot > 0;
    entries.push_back({typed ? file.substr(0, dot) : RemoveFileExt(file),
                       typed ? ParseInt(file.substr(dot + 2), pageType) : pageType});
  }
  return entries;
}

std::vector<PageLayoutMenuEntry> PageLayoutMenuEntries(int pageType) {
  std::string files;
  if (pageType >= page_type::kFirstPageTemplate) files = GetWizardLayoutIds(GetWizardPageType(pageType));
  // Joined as plain text, so the wizard's list must end with a line break.
  files += ListPageLayouts(pageType);
  return PageLayoutEntriesOf(files, pageType);
}

}  // namespace vlm
