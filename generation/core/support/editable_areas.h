// Online-editable pages: the editable-area links of the page become calls of
// the site's editing script.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

struct EditablePage {
  int pageId = 0;
  int pageType = 0;
  std::string pageFolder;  // "" for the root
};

// Each "<a href=\"?type=edarea…&fname=NAME&…</a>" link becomes
// "<?php get_editable_tag(\"NAME\"…); ?>" (get_contentBuilder_tag for a
// content-builder area), the editing include goes in front of the page, the
// editor's scripts into the head and before "</body>", and the page is
// recorded as editable. Area names keep only letters, digits and "_" (high
// characters as hex codes), so no name can break out of the PHP string. An
// empty web/vlm_data/<id>.vlm.php is written when the page has no data yet.
std::string ConvertEditableAreas(const std::string& html, const EditablePage& page, TWebIni& settings,
                                 const std::string& projectFolder);

// The name of the area an editable-area link ("&fname=NAME&") defines, with
// only letters, digits and "_" kept (high characters as hex codes): it goes
// into PHP strings and unquoted tag attributes.
std::string EditableAreaName(const std::string& link);

}  // namespace vlm
