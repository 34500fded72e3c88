#include "commands/core/framed_boxes/toggle_script.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/headfix/head_insert.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

// The page holding the setting: a category page's shop or catalog lies a
// fixed number of ids below it. 0 for pages without the setting.
int SettingPageId(int pageType, int pageId) {
  switch (pageType) {
    case page_type::kShop:
    case page_type::kCatalog: return pageId;
    case page_type::kShopCategories: return pageId - 6;
    case page_type::kCatalogCategories: return pageId - 2;
  }
  return 0;
}

}  // namespace

std::string FixToggleScript(int pageType, int pageId, const std::string& html, const PageSettingReader& setting) {
  const int owner = SettingPageId(pageType, pageId);
  if (owner == 0 || !ContainsNoCase(html, "ToggleBody(")) return html;
  if (ParseBoolExpr(setting(owner, "TOGGLE_FRAMED"))) return html;
  return InsertIntoPageHead(html, "<script type=\"text/javascript\">\r\ntog=0;\r\n</script>",
                            {.atScriptsMarker = true});
}

}  // namespace vlm
