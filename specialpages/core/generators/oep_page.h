// Online-editable pages (type 20): pages whose content the site owner edits in
// the browser. The same filling serves the editable areas of ordinary pages,
// whose include text the site template gives.
#pragma once
#include <string>

#include "specialpages/core/generators/special_page_script.h"

namespace vlm {

class TOepPage : public SpecialPageScript {
 public:
  using SpecialPageScript::SpecialPageScript;
  // Template filled for the page; IsGallery and ContentBuilder switch the
  // script's gallery and content-builder modes on.
  std::string FillTemplate(const std::string& templateText, bool isGallery, bool contentBuilder);
};

// Writes the edit script of the online-editable page Page stands on, with the
// editor engine it needs.
void GenerateOepPage(Dataset& page, TWebIni& settings, int mobile);

}  // namespace vlm
