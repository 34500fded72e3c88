// A table item of a page: its common start, then the writer of its kind (a
// plain table when its kind has none), then the end of a scrolling wrapper.
#pragma once
#include <string>

namespace vlm {

namespace richdoc {
struct Item;
}
class ExportContext;
struct HtmlExportRequest;

void WriteTableItemHtml(const richdoc::Item& item, ExportContext& context, const HtmlExportRequest& request,
                        std::string& out);

}  // namespace vlm
