// Pages added to a copy of the sample project's page table by the build
// tests: a copy of the table's last row under another id, type and menu name.
#pragma once
#include <regex>
#include <string>

#include "foundation/core/text/encoding/base64.h"

namespace vlm::testing {

// The last row of a page table's text.
inline std::string LastTableRow(const std::string& table) {
  const size_t end = table.rfind("/>");
  const size_t start = table.rfind("<ROW ", end);
  return table.substr(start, end + 2 - start);
}

// Row as a page of the given id, type and menu name, without a special page
// id or folder; a non-empty document becomes its content.
inline std::string SampleRowAs(const std::string& row, int id, int type, const std::string& name,
                               const std::string& document = "") {
  std::string page = row;
  page = std::regex_replace(page, std::regex(R"(W_ID="\d+")"), "W_ID=\"" + std::to_string(id) + "\"");
  page = std::regex_replace(page, std::regex(R"(W_INDEX="\d+")"), "W_INDEX=\"" + std::to_string(id) + "\"");
  page = std::regex_replace(page, std::regex(R"(W_PAGETYPE="\d+")"), "W_PAGETYPE=\"" + std::to_string(type) + "\"");
  page = std::regex_replace(page, std::regex(R"(W_MENUNAME="[^"]*")"), "W_MENUNAME=\"" + name + "\"");
  page = std::regex_replace(page, std::regex(R"( W_SPECIALPAGEID="[^"]*")"), "");
  page = std::regex_replace(page, std::regex(R"(W_MENUIMAGE="[^"]*")"), "W_MENUIMAGE=\"\"");
  if (document.empty()) return page;
  return std::regex_replace(page, std::regex(R"(W_PAGE="[^"]*")"), "W_PAGE=\"" + EncodeBase64(document) + "\"");
}

// Table with the rows added after its last one.
inline std::string WithRows(std::string table, const std::string& rows) {
  table.insert(table.rfind("/>") + 2, "\n" + rows);
  return table;
}

}  // namespace vlm::testing
