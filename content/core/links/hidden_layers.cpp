/*
 * Walks a page document and gathers its hidden layers, which are picture items marked in their
 * tag, into one text list.
 */
#include "content/core/links/hidden_layers.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {

std::string ListHiddenDivs(const richdoc::Document& document) {
  std::string list;
  document.Walk([&list](const richdoc::Document&, const richdoc::Item& item, int) {
    if (item.kind != richdoc::ItemKind::Picture || !ContainsNoCase(item.tag, "%HIDDENDIV&")) return;
    const std::string id = ExtractBetween(item.tag, "&ID=", "&");
    const std::string name = ExtractBetween(item.tag, "&userid=", "&", "hdp_" + id);
    // The last entry ends with a line break too, and no layers give an empty text.
    list += id + "|" + name + "\r\n";
  });
  return list;
}

}  // namespace vlm
