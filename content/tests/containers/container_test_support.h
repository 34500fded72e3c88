// Building container tables in a few lines and writing them with a stand-in
// for the cell export: a cell's text in brackets.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/core/containers/container_kinds.h"
#include "content/core/export/export_context.h"
#include "document/core/document.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm::testing {

// A table item with one text per cell ("" leaves the cell empty) and the tag.
inline richdoc::Item ContainerItem(const std::vector<std::vector<std::string>>& texts, const std::string& tag) {
  const int rows = static_cast<int>(texts.size());
  const int cols = rows ? static_cast<int>(texts[0].size()) : 0;
  richdoc::Item item = richdoc::TableItem(rows, cols, std::make_shared<richdoc::StyleSheet>());
  item.tag = tag;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (!texts[r][c].empty()) item.table->cell(r, c).document->Append(richdoc::TextItem(texts[r][c]));
  return item;
}

// The common start as the table writer hands it over, with the stand-in
// cell writer.
inline ContainerStart StartFor(const richdoc::Item& item) {
  ContainerStart start;
  start.params = item.tag;
  const size_t section = item.tag.find("<c_");
  start.keyPart = section == std::string::npos ? item.tag : item.tag.substr(0, section);
  start.writeCell = [](const richdoc::Cell& cell, std::string& out) { out += "[" + cell.document->item(0).text + "]"; };
  return start;
}

// A context whose program and template folders are the containers fixtures.
inline void UseContainerFixtures(ExportContext& context) {
  context.project.programFolder = std::string(VLM_FIXTURES_DIR) + "containers/program/";
  context.project.templateFolder = std::string(VLM_FIXTURES_DIR) + "containers/template/";
  ExportPage page;
  page.id = 7;
  page.type = 0;
  context.BeginPage(page);
}

// The item written by Writer with the stand-in cell writer.
inline std::string WriteContainer(ContainerWriter writer, ExportContext& context, const richdoc::Item& item) {
  std::string out;
  writer(item, *item.table, StartFor(item), context, out);
  return out;
}

inline int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace vlm::testing
