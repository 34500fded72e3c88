// Small documents and contexts for the page export tests: a site-like sheet
// (48 standard text styles, link styles at offsets 4 to 7, a heading
// paragraph style, a three-level bullet list) and an HTML5 project.
#pragma once
#include <memory>
#include <string>

#include "content/core/export/export_context.h"
#include "content/core/export/page_export.h"
#include "document/core/document.h"

namespace vlm::testing {

inline richdoc::SharedStyleSheet ExportTestSheet() {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(48);
  for (int i = 0; i < 48; ++i) sheet->textStyles[static_cast<size_t>(i)].jump = i % 8 >= 4;
  sheet->paraStyles.resize(4);
  sheet->paraStyles[3].outlineLevel = 1;
  richdoc::ListStyle list;
  for (int level = 0; level < 3; ++level) {
    richdoc::ListLevel l;
    l.id = 10 + level;
    l.leftIndent = 20 * (level + 1);
    list.levels.push_back(l);
  }
  sheet->listStyles.push_back(list);
  return sheet;
}

inline void UseHtml5(ExportContext& context) {
  context.project.htmlOutput = "HTML5";
  context.project.tagEnd = ">";
  context.project.docTypeLine = "<!doctype html>";
  context.page.htmlLanguage = "en";
  context.page.type = 0;
}

inline void UseXhtml(ExportContext& context) {
  context.project.htmlOutput = "XHTML";
  context.project.tagEnd = " />";
  context.project.docTypeLine.clear();
  context.page.htmlLanguage = "en";
  context.page.type = 0;
}

inline richdoc::Item Text(std::string text, int style = 0, bool newPara = true, std::string tag = {}) {
  richdoc::Item item = richdoc::TextItem(std::move(text), style, 0, !newPara);
  item.tag = std::move(tag);
  return item;
}

inline richdoc::Item Marker(int level, int listNo = 0) {
  richdoc::Item item(richdoc::ItemKind::ListMarker);
  item.listNo = listNo;
  item.listLevel = level;
  return item;
}

// The body alone, as a cell gets it.
inline std::string BodyHtml(const richdoc::Document& document, ExportContext& context,
                            HtmlSaveOptions options = HtmlSaveOptions(0x0101)) {
  HtmlExportRequest request;
  request.options = options.BodyOnlyForm();
  return ExportPageHtml(document, context, request).html;
}

}  // namespace vlm::testing
