#include "content/core/export/page_document_loader.h"

#include <memory>

#include "content/core/cells/cell_background.h"
#include "content/core/styles/page_text_styles.h"
#include "document/core/document.h"
#include "document/core/vdoc.h"

namespace vlm {

namespace {

// Puts every cell's background picture into the site's extimages folder,
// where the page's CSS finds it.
void PlaceCellBackgrounds(richdoc::Document& document, const PageLoadContext& context, PageLoadResult& result) {
  if (context.projectFolder.empty()) return;
  document.Walk([&](richdoc::Document&, richdoc::Item& item, int) {
    if (item.kind != richdoc::ItemKind::Table || !item.table) return;
    for (const richdoc::Row& row : item.table->rows)
      for (const richdoc::Cell& cell : row.cells) {
        if (cell.backgroundImageFileName.empty()) continue;
        try {
          ReadCellBackground(context.projectFolder, context.programFolder, cell);
        } catch (const std::exception& error) {
          // The page still builds; its cell shows no picture.
          result.message += std::string(result.message.empty() ? "" : "\n") + error.what();
        }
      }
  });
}

}  // namespace

PageLoadResult LoadPageDocument(const std::string& storedPage, int pageId, const PageLoadContext& context,
                                richdoc::Document& target) {
  PageLoadResult result;
  auto sheet = std::make_shared<richdoc::StyleSheet>(context.siteSheet ? *context.siteSheet : richdoc::StyleSheet{});
  // Styles another page left behind in a shared sheet are not this page's.
  RemovePageTextStyles(*sheet);
  const int shift = context.pageStyles ? LoadPageTextStyles(*sheet, *context.pageStyles, pageId, context.utf8) : 0;

  richdoc::Document fresh(sheet);
  if (!storedPage.empty()) {
    richdoc::VdocLoadOptions options;
    options.resolver = context.resolver;
    richdoc::VdocResult loaded = richdoc::LoadVdoc(storedPage, fresh, "page " + std::to_string(pageId), options);
    if (!loaded.ok) {
      result.ok = false;
      result.message = loaded.message;
      return result;
    }
  }
  if (shift != 0) RemapPageTextStyles(fresh, *sheet);
  PlaceCellBackgrounds(fresh, context, result);
  target = std::move(fresh);
  return result;
}

}  // namespace vlm
